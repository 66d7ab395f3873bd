// Glyphs fitted to the classic screens: the small font at its own size covers the pixels a classic
// screen shows for the same letters, where the Hershey strokes it started from did not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/device_text_support.h"

namespace {

// Letters of "Ripped" in the small font at size 4 as a classic screen shows them: the rows of their
// ink from its top-left corner ('X' a pixel of the text; the descenders of "p" are cut off).
struct Case {
  const char* text;
  std::vector<const char*> rows;
};

const Case kCases[] = {
    {"R", {"XXXX.", "X...X", "X...X", "X...X", "XXXX.", "X..X.", "X...X", "....."}},
    {"pp", {"XXXX..XXXX.", "X...X.X...X", "X...X.X...X", "X...X.X...X", "XXXX..XXXX.", "X.....X...."}},
};

TEST(DeviceTextFittedGlyphs, SmallFontLettersMatchTheClassicScreen) {
  for (const Case& c : kCases) {
    bgi::BgiDevice device;
    device_text_test::start(device);
    device.settextstyle(bgi::SMALL_FONT, bgi::HORIZ_DIR, 4);
    device.outtextxy(100, 100, c.text);
    const device_text_test::Box box = device_text_test::inkBox(device);
    ASSERT_FALSE(box.empty()) << c.text;
    for (std::size_t row = 0; row < c.rows.size(); ++row) {
      std::string drawn;
      for (int col = 0; c.rows[row][col] != '\0'; ++col) {
        drawn += device.framebuffer().at(box.left + col, box.top + static_cast<int>(row)) != 0 ? 'X' : '.';
      }
      EXPECT_EQ(drawn, c.rows[row]) << c.text << " row " << row;
    }
  }
}

}  // namespace
