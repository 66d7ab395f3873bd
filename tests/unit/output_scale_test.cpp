// Scaling the screen: whole pixels for --scale, the 350 -> 480 row pattern of --aspect, any size
// for the terminal, and the output rectangle of a changed screen rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "viewer/output/scale/scaled_picture.h"

namespace {

using scenova::kFrameHeight;
using scenova::kFrameWidth;
using scenova::PictureSize;
using scenova::PixelRect;

// Each pixel's colour tells its place: no two neighbours alike, no symmetry.
std::vector<uint8_t> marked() {
  // Colour (x + 3y) % 16: neighbours across differ by 1 and neighbours down by 3, so a pixel taken
  // from a wrong row or column shows a different value; (1,0) is 1 and (0,1) is 3.
  std::vector<uint8_t> screen(kFrameWidth * kFrameHeight);
  for (int y = 0; y < kFrameHeight; ++y)
    for (int x = 0; x < kFrameWidth; ++x) screen[y * kFrameWidth + x] = static_cast<uint8_t>((x + 3 * y) % 16);
  return screen;
}

// Wraps the vector as a fixed-extent span, so the vector must hold exactly kFrameWidth *
// kFrameHeight bytes.
std::span<const uint8_t, kFrameWidth * kFrameHeight> view(const std::vector<uint8_t>& screen) {
  return std::span<const uint8_t, kFrameWidth * kFrameHeight>(screen.data(), screen.size());
}

TEST(ScaledPicture, ExportSizes) {
  // The size is 640 by 350 times the scale, or 640 by 480 times it with aspect: scale 8 with
  // aspect gives 5120 by 3840.
  EXPECT_EQ(scenova::exportSize(1, false), (PictureSize{640, 350}));
  EXPECT_EQ(scenova::exportSize(3, false), (PictureSize{1920, 1050}));
  EXPECT_EQ(scenova::exportSize(1, true), (PictureSize{640, 480}));
  EXPECT_EQ(scenova::exportSize(8, true), (PictureSize{5120, 3840}));
}

TEST(ScaledPicture, WholeScalesRepeatEachPixel) {
  const auto screen = marked();
  for (const int n : {1, 2, 5}) {
    const auto picture = scenova::scalePicture(view(screen), scenova::exportSize(n, false));
    ASSERT_EQ(picture.width, 640 * n);
    // Samples every 7th row and 3rd column; each output pixel must equal the screen pixel at (x /
    // n, y / n), so at n = 5 output (15,14) comes from screen (3,2).
    for (int y = 0; y < picture.height; y += 7)
      for (int x = 0; x < picture.width; x += 3)
        ASSERT_EQ(picture.pixels[y * picture.width + x], screen[(y / n) * kFrameWidth + x / n]) << n;
  }
}

// 350 rows go to 480, which is ten blocks of 35 rows shown as 48; within a block 13 of the 35 rows
// are shown twice and the rest once.
TEST(ScaledPicture, AspectRepeatsRowsInAFixedPatternOf35To48) {
  const auto screen = marked();
  const auto picture = scenova::scalePicture(view(screen), scenova::exportSize(1, true));
  std::vector<int> shown(kFrameHeight, 0);
  std::vector<int> firstBlock;
  for (int y = 0; y < 480; ++y) {
    const int row = scenova::sourceOf(y, 480, kFrameHeight);
    ++shown[row];
    if (y < 48) firstBlock.push_back(row);
    ASSERT_EQ(picture.pixels[y * 640 + 1], screen[row * kFrameWidth + 1]);
  }
  // Every screen row appears once or twice, so none is lost and none is tripled.
  for (int row = 0; row < kFrameHeight; ++row) ASSERT_TRUE(shown[row] == 1 || shown[row] == 2) << row;
  // Each later block repeats the first block's pattern 35 rows further down: output row 100 shows
  // firstBlock[4] + 70.
  for (int y = 48; y < 480; ++y) ASSERT_EQ(scenova::sourceOf(y, 480, kFrameHeight), firstBlock[y % 48] + 35 * (y / 48));
  // The last output row must reach the last screen row, so the bottom row is not lost to rounding.
  EXPECT_EQ(scenova::sourceOf(479, 480, kFrameHeight), 349);
}

TEST(ScaledPicture, PartsAreCutFromTheWholePicture) {
  const auto screen = marked();
  const PictureSize size{333, 250};  // a terminal's odd size, smaller than the screen
  const auto whole = scenova::scalePicture(view(screen), size);
  // The rectangle's edges are inclusive, left 10, top 20, right 99, bottom 30, so the part is 99 -
  // 10 + 1 = 90 wide and 30 - 20 + 1 = 11 high.
  const PixelRect area{10, 20, 99, 30};
  const auto part = scenova::scalePart(view(screen), size, area);
  ASSERT_EQ(part.width, 90);
  ASSERT_EQ(part.height, 11);
  // The part must match the whole scaled picture shifted by (10,20), pixel for pixel.
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x)
      ASSERT_EQ(part.pixels[y * part.width + x], whole.pixels[(y + 20) * size.width + x + 10]);
  // An empty rectangle yields a part with no pixels.
  EXPECT_TRUE(scenova::scalePart(view(screen), size, PixelRect{}).pixels.empty());
}

// One picture scaled into again and again, larger sizes first: each time exactly the part, at the
// screen's own width (rows copied whole), with rows repeated (scale, aspect) and with rows skipped.
TEST(ScaledPicture, APictureScaledIntoAgainHoldsOnlyTheNewPart) {
  const auto screen = marked();
  const struct {
    PictureSize size;
    PixelRect area;
  } cases[] = {{scenova::exportSize(3, true), {0, 0, 1919, 1439}},
               {{640, 350}, {5, 7, 600, 340}},
               {scenova::exportSize(1, true), {1, 2, 639, 479}},
               {scenova::exportSize(2, false), {100, 3, 131, 9}},
               {{333, 250}, {10, 20, 99, 30}},
               {{640, 350}, {}},
               {{640, 350}, {639, 349, 639, 349}}};
  // One picture is reused for every case, so a width, height or pixel left from an earlier, larger
  // case shows up as a failure here.
  scenova::IndexPicture part;
  for (const auto& c : cases) {
    // The cases cover the full 1920 by 1440 picture, the screen's own width, aspect rows, doubled
    // pixels, a smaller size that skips rows, an empty rectangle and the single corner pixel
    // (639,349).
    scenova::scalePartInto(view(screen), c.size, c.area, &part);
    ASSERT_EQ(part.width, c.area.empty() ? 0 : c.area.width());
    ASSERT_EQ(part.height, c.area.empty() ? 0 : c.area.height());
    // The pixel count must shrink with the part, so no stale bytes remain past width * height.
    ASSERT_EQ(part.pixels.size(), static_cast<size_t>(part.width) * part.height);
    for (int y = 0; y < part.height; ++y) {
      // Expected pixels come from sourceOf for the row and column, the same mapping the
      // whole-picture tests check.
      const int row = scenova::sourceOf(c.area.top + y, c.size.height, kFrameHeight);
      for (int x = 0; x < part.width; ++x)
        ASSERT_EQ(part.pixels[y * part.width + x],
                  screen[row * kFrameWidth + scenova::sourceOf(c.area.left + x, c.size.width, kFrameWidth)])
            << c.size.width << "x" << c.size.height << " at " << x << "," << y;
    }
  }
}

TEST(ScaledPicture, OutputRectOfAScreenRectCoversExactlyTheOutputPixelsShowingIt) {
  const struct {
    PictureSize size;
    PixelRect screen;
  } cases[] = {{{640, 350}, {3, 4, 10, 20}},
               {{1920, 1440}, {0, 0, 0, 0}},
               {{640, 480}, {5, 100, 639, 349}},
               {{200, 150}, {100, 100, 100, 100}},
               {{5120, 3840}, {17, 33, 18, 34}}};
  // For every output row and column, being inside the result must match its source row or column
  // being inside the screen rectangle; where no output row shows the rectangle's row, the result
  // must hold no row at all.
  for (const auto& c : cases) {
    const PixelRect out = scenova::outputRectOf(c.screen, c.size);
    for (int y = 0; y < c.size.height; ++y) {
      const int row = scenova::sourceOf(y, c.size.height, kFrameHeight);
      ASSERT_EQ(y >= out.top && y <= out.bottom, row >= c.screen.top && row <= c.screen.bottom) << y;
    }
    for (int x = 0; x < c.size.width; ++x) {
      const int column = scenova::sourceOf(x, c.size.width, kFrameWidth);
      ASSERT_EQ(x >= out.left && x <= out.right, column >= c.screen.left && column <= c.screen.right) << x;
    }
  }
  // An empty screen rectangle gives an empty output rectangle.
  EXPECT_TRUE(scenova::outputRectOf(PixelRect{}, {640, 350}).empty());
}

}  // namespace
