// Glyphs fitted to the classic screens: the small font at its own size covers the pixels a classic
// screen shows for the same word, where the Hershey strokes it started from did not.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/unit/device_text_support.h"

namespace {

// "Ripp" in the small font at size 4, as a classic screen shows it: the top eight rows of its ink,
// from the left edge of the "R" ('X' a pixel of the text).
constexpr std::array<const char*, 8> kRippSmall = {{
    "XXXX...X...............",
    "X...X..................",
    "X...X.XX...XXXX..XXXX..",
    "X...X..X...X...X.X...X.",
    "XXXX...X...X...X.X...X.",
    "X..X...X...X...X.X...X.",
    "X...X.XXX..XXXX..XXXX..",
    "...........X.....X.....",
}};

TEST(DeviceTextFittedGlyphs, SmallFontWordMatchesTheClassicScreen) {
  bgi::BgiDevice device;
  device_text_test::start(device);
  device.settextstyle(bgi::SMALL_FONT, bgi::HORIZ_DIR, 4);
  device.outtextxy(100, 100, "Ripp");
  const device_text_test::Box box = device_text_test::inkBox(device);
  ASSERT_FALSE(box.empty());
  for (int row = 0; row < static_cast<int>(kRippSmall.size()); ++row) {
    std::string drawn;
    for (int col = 0; kRippSmall[row][col] != '\0'; ++col) {
      drawn += device.framebuffer().at(box.left + col, box.top + row) != 0 ? 'X' : '.';
    }
    EXPECT_EQ(drawn, kRippSmall[row]) << "row " << row;
  }
}

}  // namespace
