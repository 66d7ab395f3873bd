// The text window as a terminal: a table of plain-text inputs, each with where the cursor ends
// and which cells show what; then cell sizes, clipping and the graphics state left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/extended_support.h"
#include "viewer/extended/text_window_ops.h"
#include "viewer/graphics/fonts/font_data.h"

namespace {

using extended_test::ExtendedHarness;

struct Cell {
  int col, row;
  char ch;
  int fg = 7, bg = 0;
};

struct TerminalCase {
  const char* name;
  std::string window;  // a w argument, or "" for the whole screen after *
  std::string input;
  int column, row;          // cursor afterwards, relative to the window
  std::vector<Cell> cells;  // screen cells
};

const std::vector<TerminalCase> kCases = {
    {"print", "", "AB", 2, 0, {{0, 0, 'A'}, {1, 0, 'B'}}},
    {"line feed starts the next line", "", "A\nB", 1, 1, {{0, 1, 'B'}}},
    {"backspace", "", "AB\bC", 2, 0, {{1, 0, 'C'}}},
    {"backspace stops at the edge", "", "\b\bA", 1, 0, {{0, 0, 'A'}}},
    {"carriage return", "", "AB\rC", 1, 0, {{0, 0, 'C'}, {1, 0, 'B'}}},
    {"tab stops every 8", "", "A\tB\tC", 17, 0, {{8, 0, 'B'}, {16, 0, 'C'}}},
    {"cursor position is 1-based", "", "\x1b[3;5HX", 5, 2, {{4, 2, 'X'}}},
    {"cursor position with f and no row", "", "\x1b[;4fX", 4, 0, {{3, 0, 'X'}}},
    {"cursor home", "", "AB\x1b[HX", 1, 0, {{0, 0, 'X'}}},
    {"cursor forward", "", "\x1b[5CX", 6, 0, {{5, 0, 'X'}}},
    {"cursor back", "", "ABC\x1b[2DX", 2, 0, {{1, 0, 'X'}}},
    {"cursor up", "", "\n\n\x1b[AX", 1, 1, {{0, 1, 'X'}}},
    {"cursor down", "", "\x1b[BX", 1, 1, {{0, 1, 'X'}}},
    {"cursor up stops at the top", "", "\x1b[9AX", 1, 0, {{0, 0, 'X'}}},
    {"save and restore", "", "A\x1b[sBC\x1b[uX", 2, 0, {{1, 0, 'X'}, {2, 0, 'C'}}},
    {"bold is bright", "", "\x1b[1;31mX", 1, 0, {{0, 0, 'X', 12, 0}}},
    {"background", "", "\x1b[44;33mX", 1, 0, {{0, 0, 'X', 6, 1}}},
    {"blink is not shown", "", "\x1b[5;32mX", 1, 0, {{0, 0, 'X', 2, 0}}},
    {"reset", "", "\x1b[1;31;44m\x1b[0mX", 1, 0, {{0, 0, 'X', 7, 0}}},
    {"bold then colour", "", "\x1b[1m\x1b[34mX", 1, 0, {{0, 0, 'X', 9, 0}}},
    {"music is not drawn", "", "\x1b[MFT120L8cde\x0eX", 1, 0, {{0, 0, 'X'}}},
    {"private modes do nothing", "", "\x1b[?7hX", 1, 0, {{0, 0, 'X'}}},
    {"unknown sequences do nothing", "", "\x1b[1!\x1b[12zX", 1, 0, {{0, 0, 'X'}}},
    {"erase line from the cursor", "", "ABC\x1b[2D\x1b[K", 1, 0, {{0, 0, 'A'}, {1, 0, ' '}, {2, 0, ' '}}},
    {"erase display homes", "", "AB\n\x1b[2JX", 1, 0, {{0, 0, 'X'}, {1, 0, ' '}}},
    {"form feed clears", "", "AB\fX", 1, 0, {{0, 0, 'X'}, {1, 0, ' '}}},
    {"control bytes show their pictures", "", "\x03", 1, 0, {{0, 0, '\x03'}}},
    {"window offset", "0202040410", "AB", 2, 0, {{2, 2, 'A'}, {3, 2, 'B'}}},
    {"wrap at the right edge", "0000020110", "ABCD", 1, 1, {{0, 0, 'A'}, {2, 0, 'C'}, {0, 1, 'D'}}},
    {"no wrap cuts off", "0000020100", "ABCD", 3, 0, {{2, 0, 'C'}, {0, 1, ' '}}},
    {"scroll", "0000090110", "A\nB\nC", 1, 1, {{0, 0, 'B'}, {0, 1, 'C'}}},
    {"cursor position clamps to the window", "0000030300", "\x1b[9;9HX", 4, 3, {{3, 3, 'X'}}},
};

class TerminalTable : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(TerminalTable, CursorAndCells) {
  const TerminalCase& c = GetParam();
  ExtendedHarness h;
  h.run('*');
  if (!c.window.empty()) h.run('w', c.window);
  h.text(c.input);
  EXPECT_EQ(h.window().column, c.column);
  EXPECT_EQ(h.window().row, c.row);
  for (const Cell& cell : c.cells) {
    EXPECT_TRUE(h.cellShows(cell.col, cell.row, static_cast<uint8_t>(cell.ch), cell.fg, cell.bg))
        << "cell " << cell.col << "," << cell.row << " should show '" << cell.ch << "'";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TerminalTable, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

// The full block shows each size's cell: 7 wide drops the eighth column, 16 wide doubles them.
TEST(TextWindowSizes, EachSizeHasItsCell) {
  for (int size = 0; size < scenova::kCellSizeCount; ++size) {
    ExtendedHarness h;
    h.run('*');
    h.run('w', std::string("000002020") + static_cast<char>('0' + size));
    h.text("\xDB");
    const scenova::CellSize cell = scenova::kCellSizes[static_cast<std::size_t>(size)];
    EXPECT_EQ(device_test::countColor(h.device, 7), cell.width * cell.height) << "size " << size;
    EXPECT_EQ(h.device.framebuffer().at(cell.width - 1, cell.height - 1), 7);
    EXPECT_EQ(h.device.framebuffer().at(cell.width, 0), 0);
  }
}

// One 8 x 8 font: the 8-row cells show the glyphs the device draws its own text in (font 0), read
// off the classic screens, not a second face of their own.
TEST(TextWindowSizes, EightRowCellsDrawTheDevicesFont) {
  for (int ch = 0; ch < 256; ++ch)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const bool device =
            (bgi::fontdata::kBitmap8x8[static_cast<std::size_t>(ch)][static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
        ASSERT_EQ(scenova::cellDot(0, static_cast<uint8_t>(ch), x, y), device) << ch << " at " << x << "," << y;
      }
  const std::string text = "Hello, (world) 2+3=5?";
  ExtendedHarness window;
  window.run('*');
  window.text(text);
  bgi::BgiDevice device;
  device_test::start(device);
  device.setcolor(7);
  device.outtextxy(0, 0, text);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8 * static_cast<int>(text.size()); ++x)
      ASSERT_EQ(window.device.framebuffer().at(x, y), device.framebuffer().at(x, y)) << x << "," << y;
}

TEST(TextWindowSizes, CellsOutsideTheScreenAreClipped) {
  scenova::TextWindow win;
  scenova::setTextWindow(win, 0, 0, 200, 200, true, 4);  // 40 x 25 cells of 16 x 14
  EXPECT_EQ(win.right, 39);
  EXPECT_EQ(win.bottom, 24);
  scenova::setTextWindow(win, 0, 0, 200, 200, true, 1);  // 91 x 43 cells of 7 x 8
  EXPECT_EQ(win.right, 90);
  EXPECT_EQ(win.bottom, 42);
  scenova::setTextWindow(win, 5, 5, 2, 3, false, 9);  // corners in any order; size 9 is size 0
  EXPECT_EQ(win.left, 2);
  EXPECT_EQ(win.right, 5);
  EXPECT_EQ(win.top, 3);
  EXPECT_EQ(win.size, 0);
}

TEST(TextWindow, AllZeroWindowShowsNoText) {
  ExtendedHarness h;
  h.run('*');
  h.run('w', "0000000000");
  h.text("@PAUSE@\nmore text\x1b[2J");
  EXPECT_EQ(device_test::litPixels(h.device).size(), 0u);
}

// Text goes to the screen cell whatever the graphics viewport; the viewport and position stay.
TEST(TextWindow, GraphicsViewportAndPositionAreLeftAlone) {
  ExtendedHarness h;
  h.run('*');
  h.run('v', "0A0A1010");
  h.run('m', "0102");
  h.text("A\x1b[2J\x1b[3;3HB\n\x1b[K");
  bgi::viewporttype vp;
  h.device.getviewsettings(&vp);
  EXPECT_EQ(vp.left, 10);
  EXPECT_EQ(vp.right, 36);
  EXPECT_EQ(h.device.getx(), 1);
  EXPECT_EQ(h.device.gety(), 2);
  EXPECT_TRUE(h.cellShows(2, 2, 'B', 7, 0));
}

// Scrolling moves the graphics in the window too, and nothing outside it.
TEST(TextWindow, ScrollMovesTheWindowsPixels) {
  ExtendedHarness h;
  h.run('*');
  h.run('w', "0101030210");      // cells 1..3 x 1..2: pixels 8..31 x 8..23
  h.device.putpixel(9, 17, 4);   // second row of the window
  h.device.putpixel(40, 17, 5);  // outside it
  h.text("\n\n");                // the second line feed scrolls
  EXPECT_EQ(h.device.framebuffer().at(9, 9), 4);
  EXPECT_EQ(h.device.framebuffer().at(9, 17), 0);
  EXPECT_EQ(h.device.framebuffer().at(40, 17), 5);
}

}  // namespace
