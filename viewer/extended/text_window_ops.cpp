// The terminal behaviour of the text window: ANSI.SYS's rules where the art of the time relied
// on them (a character in the last column wraps at once; ESC [ 2 J also homes the cursor).
#include "viewer/extended/text_window_ops.h"

#include <algorithm>
#include <array>

#include "viewer/extended/cell_font.h"
#include "viewer/extended/text_window_rows.h"

namespace scenova {

namespace {

// ANSI colour numbers 0..7 mapped to EGA colour numbers: ANSI 31, red, is index 1 and becomes EGA
// 4.
constexpr std::array<uint8_t, 8> kAnsiToEga = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr uint8_t kDefaultForeground = 7;
constexpr int16_t kTabWidth = 8;

void scrollNow(TextWindowPixels& px, TextWindow& win) {
  const int16_t lines = win.pendingScroll;
  win.pendingScroll = 0;
  // The pending count is cleared even when nothing is drawn, so a hidden window's line feeds do
  // not pile up.
  if (lines <= 0 || win.hidden) return;
  px.scroll(lines, win.background);
}

void fillCells(TextWindowPixels& px, TextWindow& win, int16_t c0, int16_t r0, int16_t c1, int16_t r1, uint8_t colour) {
  // Pending line feeds are scrolled first, so the fill lands on the rows where they stand after
  // the scroll.
  scrollNow(px, win);
  if (win.hidden || c1 < c0 || r1 < r0) return;
  px.fill(c0, r0, c1, r1, colour);
}

void clearWindow(TextWindowPixels& px, TextWindow& win, uint8_t colour) {
  win.pendingScroll = 0;  // the clear covers whatever the scroll would have moved
  fillCells(px, win, 0, 0, win.columns() - 1, win.rows() - 1, colour);
  win.column = win.row = 0;
}

void newLine(TextWindow& win) {
  win.column = 0;
  // At the bottom row the cursor stays put and the scroll waits. The count stops at the window's
  // height, because scrolling that far already clears every line.
  if (win.row < win.rows() - 1)
    ++win.row;
  else if (win.pendingScroll < win.rows())
    ++win.pendingScroll;
}

void printCharacter(TextWindowPixels& px, TextWindow& win, uint8_t ch) {
  // Only with wrap off does the cursor rest one past the last column after a character is printed
  // there, and every later character there is dropped until something moves the cursor.
  if (win.column >= win.columns()) {
    if (!win.wrap) return;  // cut off at the right edge
    newLine(win);
  }
  scrollNow(px, win);
  if (!win.hidden) px.paint(win.column, win.row, ch, win.foreground, win.background);
  ++win.column;
  // Wrapping happens as soon as the last column is used: in 80 columns, a character at column 79
  // moves the cursor to column 0 of the next row, so a line feed right after it leaves one blank
  // line.
  if (win.column >= win.columns() && win.wrap) newLine(win);
}

void controlByte(TextWindowPixels& px, TextWindow& win, uint8_t byte) {
  switch (byte) {
    case 0:
    case 7: return;  // NUL and the bell show nothing
    case 8:
      if (win.column > 0) --win.column;
      return;
    case 9:
      // The next multiple of eight, never past the last column: column 5 goes to 8, and column 77
      // of 80 goes to 79.
      win.column = std::min<int16_t>(static_cast<int16_t>((win.column / kTabWidth + 1) * kTabWidth), win.columns() - 1);
      return;
    case 10: newLine(win); return;  // the DOS text filter has taken the carriage return away
    case 12: clearWindow(px, win, win.background); return;
    case 13: win.column = 0; return;
    default: printCharacter(px, win, byte);  // other control bytes show their CP437 pictures
  }
}

void selectGraphicRendition(TextWindow& win, const AnsiAction& a) {
  // ESC [ m with no parameters is handled as one parameter, read from params[0].
  const int count = a.count == 0 ? 1 : a.count;
  for (int i = 0; i < count; ++i) {
    const int16_t p = a.params[static_cast<std::size_t>(i)];
    // The colour is rebuilt after each parameter from the low three bits, with bold added back as
    // bit 3. For "1;31", 1 gives 7 | 8 = 15, then 31 gives 4 | 8 = 12.
    uint8_t base = win.foreground & 7;
    if (p == 0) {
      win.bold = false;
      base = kDefaultForeground;
      win.background = 0;
    } else if (p == 1) {
      win.bold = true;
    } else if (p == 22) {
      win.bold = false;
    } else if (p >= 30 && p <= 37) {
      base = kAnsiToEga[static_cast<std::size_t>(p - 30)];
    } else if (p == 39) {
      base = kDefaultForeground;
    } else if (p >= 40 && p <= 47) {
      win.background = kAnsiToEga[static_cast<std::size_t>(p - 40)];
    } else if (p == 49) {
      win.background = 0;
    }  // blink (5) and the rest are not shown
    win.foreground = static_cast<uint8_t>(base | (win.bold ? 8 : 0));
  }
}

void eraseInDisplay(TextWindowPixels& px, TextWindow& win, int16_t mode) {
  const int16_t lastColumn = win.columns() - 1, lastRow = win.rows() - 1;
  if (mode == 2) {
    clearWindow(px, win, win.background);
    return;
  }
  // The cursor may sit one past the last column, so erase ranges use the last column in its place.
  const int16_t column = std::min(win.column, lastColumn);
  if (mode == 0) {
    fillCells(px, win, column, win.row, lastColumn, win.row, win.background);
    fillCells(px, win, 0, static_cast<int16_t>(win.row + 1), lastColumn, lastRow, win.background);
  } else if (mode == 1) {
    // On row 0, r1 is -1 and fillCells draws nothing for the rows above.
    fillCells(px, win, 0, 0, lastColumn, static_cast<int16_t>(win.row - 1), win.background);
    fillCells(px, win, 0, win.row, column, win.row, win.background);
  }
}

void eraseInLine(TextWindowPixels& px, TextWindow& win, int16_t mode) {
  const int16_t lastColumn = win.columns() - 1;
  const int16_t column = std::min(win.column, lastColumn);
  if (mode == 0)
    fillCells(px, win, column, win.row, lastColumn, win.row, win.background);
  else if (mode == 1)
    fillCells(px, win, 0, win.row, column, win.row, win.background);
  else if (mode == 2)
    fillCells(px, win, 0, win.row, lastColumn, win.row, win.background);
}

void escapeSequence(TextWindowPixels& px, TextWindow& win, const AnsiAction& a) {
  if (a.privateMarker) return;  // ESC [ ? 7 h and its kind change nothing drawn
  switch (a.byte) {
    case 'A': moveTextCursor(win, win.column, static_cast<int16_t>(win.row - a.param(0, 1))); return;
    case 'B': moveTextCursor(win, win.column, static_cast<int16_t>(win.row + a.param(0, 1))); return;
    case 'C': moveTextCursor(win, static_cast<int16_t>(win.column + a.param(0, 1)), win.row); return;
    case 'D':
      // Moving left from the resting spot past the edge counts from the last column, so ESC [ D
      // lands on column columns() - 2.
      moveTextCursor(
          win, static_cast<int16_t>(std::min(win.column, static_cast<int16_t>(win.columns() - 1)) - a.param(0, 1)),
          win.row);
      return;
    case 'H':
    case 'f':
      // Parameters are row;column, one-based, with a default of 1. ESC [ 5 ; 10 H goes to column
      // 9, row 4, and the cursor is clamped to the window.
      moveTextCursor(win, static_cast<int16_t>(a.param(1, 1) - 1), static_cast<int16_t>(a.param(0, 1) - 1));
      return;
    // With no parameter the mode is 0, from the cursor to the end.
    case 'J': eraseInDisplay(px, win, a.count ? a.params[0] : 0); return;
    case 'K': eraseInLine(px, win, a.count ? a.params[0] : 0); return;
    case 'm': selectGraphicRendition(win, a); return;
    case 's':
      win.savedColumn = win.column;
      win.savedRow = win.row;
      return;
    case 'u': moveTextCursor(win, win.savedColumn, win.savedRow); return;
    default: return;
  }
}

int16_t clipCell(int16_t v, int16_t count) { return std::clamp<int16_t>(v, 0, static_cast<int16_t>(count - 1)); }

// One byte of plain text: a character, a control byte or part of an escape sequence. A scroll it
// calls for may wait for the next byte.
void putTextByte(TextWindowPixels& px, TextWindow& win, uint8_t byte) {
  // The parser keeps its state in the window between calls, so a sequence split across two runs is
  // finished on the second.
  const AnsiAction a = win.parser.feed(byte);
  switch (a.kind) {
    case AnsiAction::Kind::kPrint: printCharacter(px, win, a.byte); return;
    case AnsiAction::Kind::kControl: controlByte(px, win, a.byte); return;
    case AnsiAction::Kind::kSequence: escapeSequence(px, win, a); return;
    case AnsiAction::Kind::kNone: return;
  }
}

}  // namespace

void resetTextWindow(TextWindow& win) { win = TextWindow{}; }

void setTextWindow(TextWindow& win, int16_t x0, int16_t y0, int16_t x1, int16_t y1, bool wrap, int size) {
  win.hidden = x0 == 0 && y0 == 0 && x1 == 0 && y1 == 0;
  // A size outside 0..kCellSizeCount-1 becomes size 0, and the cell size chosen sets how many
  // cells fit on the screen.
  win.size = static_cast<uint8_t>(size >= 0 && size < kCellSizeCount ? size : 0);
  const CellSize cell = kCellSizes[win.size];
  const int16_t columns = static_cast<int16_t>(bgi::kScreenWidth / cell.width);
  const int16_t rows = static_cast<int16_t>(bgi::kScreenHeight / cell.height);
  // Corners may come in either order; each is clamped to 0..count-1 cells, so 640 / 8 = 80 columns
  // allows 0..79.
  win.left = clipCell(std::min(x0, x1), columns);
  win.right = clipCell(std::max(x0, x1), columns);
  win.top = clipCell(std::min(y0, y1), rows);
  win.bottom = clipCell(std::max(y0, y1), rows);
  win.wrap = wrap;
  win.column = win.row = 0;
}

void moveTextCursor(TextWindow& win, int16_t column, int16_t row) {
  win.column = clipCell(column, win.columns());
  win.row = clipCell(row, win.rows());
}

void clearTextWindow(bgi::GraphicsDevice& dev, TextWindow& win, uint8_t colour) {
  // The pixels object reads the window's place and cell size once, so none of them may change
  // before settle() has written its lines.
  WindowRowPixels px(dev, win);
  clearWindow(px, win, colour);
  px.settle();
}

void clearToLineEnd(bgi::GraphicsDevice& dev, TextWindow& win) {
  WindowRowPixels px(dev, win);
  eraseInLine(px, win, 0);
  px.settle();
}

void putText(bgi::GraphicsDevice& dev, TextWindow& win, std::string_view text) {
  WindowRowPixels px(dev, win);
  // The overload below finishes the run and settles these pixels before the object goes away.
  putText(px, win, text);
}

void putText(TextWindowPixels& px, TextWindow& win, std::string_view text) {
  for (const char c : text) putTextByte(px, win, static_cast<uint8_t>(c));
  // Line feeds still waiting are scrolled before settle(), so the screen matches the cursor when
  // the call returns.
  scrollNow(px, win);
  px.settle();
}

}  // namespace scenova
