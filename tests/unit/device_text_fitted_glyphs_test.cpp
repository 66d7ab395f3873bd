// Glyphs fitted to the classic screens: the small font at its own size covers the pixels a classic
// screen shows for the same letters, where the Hershey strokes it started from did not.
#include <gtest/gtest.h>

#include <string>
#include <utility>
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

// The column runs of a text's ink on the classic screens: the triplex font from size 3 up sets its
// letters as wide as the face's own at scale 1 and 2 units apart (MAIN5's "omment" at size 3,
// TWEED_AD's "Tumb" at size 5, the shadow copy in yellow).
struct ColumnCase {
  int16_t size, x, y;
  const char* text;
  std::vector<std::pair<int, int>> runs;  // first and last column of each stretch of ink
};

const ColumnCase kTriplexColumns[] = {
    {3, 95, 85, "omme", {{95, 105}, {107, 129}, {131, 153}, {155, 164}}},
    {5, 46, 20, "Tumb", {{46, 67}, {70, 95}, {98, 138}, {140, 161}}},
};

std::vector<std::pair<int, int>> inkColumns(const bgi::BgiDevice& device) {
  std::vector<std::pair<int, int>> runs;
  bool inRun = false;
  for (int x = 0; x < bgi::kScreenWidth; ++x) {
    bool ink = false;
    for (int y = 0; y < bgi::kScreenHeight && !ink; ++y) ink = device.framebuffer().at(x, y) != 0;
    if (ink && !inRun) runs.emplace_back(x, x);
    if (ink) runs.back().second = x;
    inRun = ink;
  }
  return runs;
}

TEST(DeviceTextFittedGlyphs, TriplexLettersFromSizeThreeStandAsOnTheClassicScreens) {
  for (const ColumnCase& c : kTriplexColumns) {
    bgi::BgiDevice device;
    device_text_test::start(device);
    device.settextstyle(bgi::TRIPLEX_FONT, bgi::HORIZ_DIR, c.size);
    device.outtextxy(c.x, c.y, c.text);
    EXPECT_EQ(inkColumns(device), c.runs) << c.text << " at size " << c.size;
  }
}

}  // namespace
