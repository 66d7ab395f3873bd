// Filled conics on the device: pie slices, sectors and filled ellipses, their outlines, the
// fill kept within the outline, the reversed and empty slices, and the thick slice outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/unit/device_conics_support.h"

namespace {

using conics_test::freshDevice;

constexpr int kOutline = 10, kFill = 1;

std::unique_ptr<bgi::BgiDevice> fillDevice() {
  auto d = freshDevice();
  d->setcolor(kOutline);
  d->setfillstyle(bgi::SOLID_FILL, kFill);
  return d;
}

// Every row's fill pixels lie strictly between the row's outermost outline pixels.
void expectFillInsideOutline(const bgi::BgiDevice& d, const std::string& what) {
  const auto& fb = d.framebuffer();
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    int firstOutline = -1, lastOutline = -1;
    for (int x = 0; x < bgi::kScreenWidth; ++x) {
      if (fb.at(x, y) == kOutline) {
        if (firstOutline < 0) firstOutline = x;
        lastOutline = x;
      }
    }
    for (int x = 0; x < bgi::kScreenWidth; ++x) {
      if (fb.at(x, y) != kFill) continue;
      ASSERT_TRUE(firstOutline >= 0 && x > firstOutline && x < lastOutline) << what << " fill at " << x << "," << y;
    }
  }
}

struct Radii {
  int a, b;
};

TEST(DeviceConicFills, FilledEllipseStaysWithinItsOutlineAndHasNoHoles) {
  for (auto [a, b] : {Radii{1, 1}, Radii{4, 10}, Radii{29, 10}, Radii{24, 22}, Radii{105, 81}}) {
    auto d = fillDevice();
    d->fillellipse(320, 175, static_cast<int16_t>(a), static_cast<int16_t>(b));
    const std::string what = std::to_string(a) + "x" + std::to_string(b);
    expectFillInsideOutline(*d, what);
    const auto& fb = d->framebuffer();
    for (int y = 175 - b; y <= 175 + b; ++y) {
      int first = 999, last = -1;
      for (int x = 0; x < bgi::kScreenWidth; ++x) {
        if (fb.at(x, y) != 0) first = std::min(first, x), last = std::max(last, x);
      }
      for (int x = first; x <= last; ++x) ASSERT_NE(fb.at(x, y), 0) << what << " hole at " << x << "," << y;
    }
    EXPECT_EQ(fb.at(320, 175 - b), kOutline) << what;
  }
}

TEST(DeviceConicFills, PieSliceFillsItsQuarterAndOutlinesArcAndRadii) {
  auto d = fillDevice();
  d->pieslice(200, 150, 0, 90, 40);  // vertical radius 31
  expectFillInsideOutline(*d, "pie 0..90");
  EXPECT_EQ(d->getpixel(210, 140), kFill);
  EXPECT_EQ(d->getpixel(190, 140), 0);
  EXPECT_EQ(d->getpixel(210, 160), 0);
  EXPECT_EQ(d->getpixel(200, 150), kOutline);
  for (int x = 200; x <= 240; ++x) EXPECT_EQ(d->getpixel(static_cast<int16_t>(x), 150), kOutline) << x;
  for (int y = 119; y <= 150; ++y) EXPECT_EQ(d->getpixel(200, static_cast<int16_t>(y)), kOutline) << y;
  EXPECT_EQ(d->getpixel(200, 118), 0);
}

TEST(DeviceConicFills, EmptyPatternPaintsTheBackgroundInside) {
  auto d = fillDevice();
  d->putpixel(320, 175, 14);
  d->setfillstyle(bgi::EMPTY_FILL, kFill);
  d->fillellipse(320, 175, 20, 10);
  EXPECT_EQ(d->getpixel(320, 175), 0);
  EXPECT_EQ(d->getpixel(340, 175), kOutline);
}

TEST(DeviceConicFills, SliceWithEndBelowStartTakesTheAnglesTheOtherWayRound) {
  auto reversed = fillDevice(), forward = fillDevice();
  reversed->sector(300, 150, 288, 180, 40, 30);
  forward->sector(300, 150, 180, 288, 40, 30);
  EXPECT_EQ(conics_test::coloredPixels(*reversed), conics_test::coloredPixels(*forward));
  EXPECT_EQ(reversed->getpixel(290, 160), kFill);  // lower left, inside 180..288
  EXPECT_EQ(reversed->getpixel(310, 140), 0);      // upper right, outside
}

TEST(DeviceConicFills, SliceOfNoAngleLeavesOnlyItsCentre) {
  auto d = fillDevice();
  d->sector(540, 315, 72, 72, 29, 29);
  EXPECT_EQ(conics_test::litPixels(*d), (conics_test::Lit{{540, 315}}));
}

struct Expect {
  int x, y, color;
};

// Above the centre a slice reaches one pixel past a steep edge line, to the pixels either side
// of where the unrounded edge crosses the row; below it the fill stays within the edge lines.
// Pixels from the reference screen of slices of radius 29.
TEST(DeviceConicFills, SliceFillPokesPastSteepEdgesAboveTheCentreOnly) {
  struct Slice {
    int x, y, start, end, a, b;
    Expect pixels[4];
  };
  const Slice slices[] = {
      // 72..108: the edges end at (8, 27) and (-9, 27); the unrounded ones at (+-8.96, 27.58).
      {468, 315, 72, 108, 29, 29, {{477, 288, kFill}, {478, 288, 0}, {477, 287, kOutline}, {459, 290, kFill}}},
      // 36..144 on a tall ellipse: the right edge ends at (8, 17), unrounded (8.09, 17.05).
      {468, 180, 36, 144, 10, 29, {{476, 165, kFill}, {475, 166, kOutline}, {476, 164, kOutline}, {477, 165, 0}}},
      // 180..288: the edge to (8, -28) runs below the centre, and nothing passes it.
      {396, 180, 180, 288, 29, 29, {{402, 199, 0}, {401, 199, kOutline}, {400, 199, kFill}, {397, 181, 0}}},
  };
  for (const auto& s : slices) {
    auto d = fillDevice();
    d->sector(static_cast<int16_t>(s.x), static_cast<int16_t>(s.y), static_cast<int16_t>(s.start),
              static_cast<int16_t>(s.end), static_cast<int16_t>(s.a), static_cast<int16_t>(s.b));
    for (auto e : s.pixels) {
      EXPECT_EQ(d->getpixel(static_cast<int16_t>(e.x), static_cast<int16_t>(e.y)), e.color)
          << s.start << ".." << s.end << " at " << e.x << "," << e.y;
    }
  }
}

// The thick slice outline is the one-pixel arc widened across the curve, unlike the chained
// strokes of a thick ellipse: pixels from the reference screen of pie 36..216, radius 29.

TEST(DeviceConicFills, ThickSliceOutlineWidensTheThinArc) {
  auto d = fillDevice();
  d->setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
  d->pieslice(324, 246, 36, 216, 29);
  const Expect expected[] = {{318, 223, kOutline}, {330, 223, kOutline}, {317, 223, 0},        {331, 223, 0},
                             {317, 226, kOutline}, {318, 226, kFill},    {294, 246, kOutline}, {296, 246, kOutline},
                             {297, 246, kFill},    {293, 246, 0}};
  for (auto e : expected) {
    EXPECT_EQ(d->getpixel(static_cast<int16_t>(e.x), static_cast<int16_t>(e.y)), e.color) << e.x << "," << e.y;
  }
}

}  // namespace
