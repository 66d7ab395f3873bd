// Pixels of circle, arc, ellipse and their filled forms on the device: extents, symmetry, the
// rules the reference screens show, thickness, write mode, and clipping at every edge.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "tests/unit/device_conics_support.h"

namespace {

using conics_test::freshDevice;
using conics_test::Lit;
using conics_test::litPixels;

TEST(DeviceConics, CircleOfRadiusTenSpansTheAspectCorrectedBox) {
  auto d = freshDevice();
  d->circle(100, 100, 10);
  const Lit lit = litPixels(*d);
  int minX = 999, maxX = -1, minY = 999, maxY = -1;
  for (auto [x, y] : lit) {
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    EXPECT_TRUE(lit.count({200 - x, y}) && lit.count({x, 200 - y})) << "not symmetric at " << x << "," << y;
  }
  EXPECT_EQ(minX, 90);
  EXPECT_EQ(maxX, 110);
  EXPECT_EQ(minY, 93);
  EXPECT_EQ(maxY, 107);
  EXPECT_EQ(d->getpixel(100, 100), 0);
  EXPECT_EQ(d->getpixel(90, 100), 15);
  EXPECT_EQ(d->getpixel(100, 93), 15);
}

struct Extent {
  int a, b;
};

TEST(DeviceConics, EllipsesReachTheirRadiiAndAreFourFoldSymmetric) {
  const Extent cases[] = {{1, 1}, {5, 3}, {29, 10}, {10, 29}, {152, 80}, {3, 60}, {40, 6}};
  for (auto [a, b] : cases) {
    auto d = freshDevice();
    d->ellipse(320, 175, 0, 360, static_cast<int16_t>(a), static_cast<int16_t>(b));
    const Lit lit = litPixels(*d);
    int maxDx = 0, maxDy = 0;
    for (auto [x, y] : lit) {
      maxDx = std::max(maxDx, std::abs(x - 320)), maxDy = std::max(maxDy, std::abs(y - 175));
      ASSERT_TRUE(lit.count({640 - x, y}) && lit.count({x, 350 - y})) << a << "x" << b << " at " << x << "," << y;
    }
    EXPECT_EQ(maxDx, a) << a << "x" << b;
    EXPECT_EQ(maxDy, b) << a << "x" << b;
    EXPECT_FALSE(lit.count({320, 175})) << a << "x" << b;
  }
}

// Single pixels the reference screens settle, relative to the centre (y down).
struct PixelRule {
  const char* what;
  int a, b, start, end, thickness;
  int dx, dy;
  bool lit;
};

TEST(DeviceConics, PixelsTheReferenceScreensShow) {
  const PixelRule rules[] = {
      // A narrow ellipse takes the pixel nearest by residual, not by midpoint.
      {"29x10 column 9", 29, 10, 0, 360, 1, 9, -9, true},
      {"29x10 column 9 above", 29, 10, 0, 360, 1, 9, -10, false},
      {"29x10 column 22", 29, 10, 0, 360, 1, 22, -6, true},
      {"10x29 row 9", 10, 29, 0, 360, 1, 9, -9, true},
      // Arcs end at the rounded-down vertex of the end angle.
      {"arc 0..288 last pixel", 136, 136, 0, 288, 1, 41, 130, true},
      {"arc 0..288 one past", 136, 136, 0, 288, 1, 42, 129, false},
      {"arc 0..288 starts at 3 o'clock", 136, 136, 0, 288, 1, 136, 0, true},
      {"arc 0..288 nothing below the start", 136, 136, 0, 288, 1, 136, 1, false},
      {"arc 216..72 wraps through 0", 120, 120, 216, 72, 1, 120, 0, true},
      {"arc 216..72 leaves 180 out", 120, 120, 216, 72, 1, -120, 0, false},
      {"ellipse arc 216..72 end", 120, 47, 216, 72, 1, 38, -45, true},
      {"ellipse arc 216..72 past the end", 120, 47, 216, 72, 1, 37, -45, false},
      // An arc from 4 degrees starts at the vertex (14, 0), inside the curve: its row-0 pixel
      // (15, 0) is left out, the next row's pixel drawn.
      {"arc 4..204 leaves the row-0 pixel", 15, 11, 4, 204, 1, 15, 0, false},
      {"arc 4..204 next row", 15, 11, 4, 204, 1, 15, -1, true},
      // Thick curves: strokes between rounded-down whole-degree vertices, so the top of a
      // thick circle sits one row lower than its bottom sits below the centre.
      {"thick top at centre column", 144, 144, 0, 360, 3, 0, -145, true},
      {"thick top next column", 144, 144, 0, 360, 3, 1, -142, true},
      {"thick top next column above", 144, 144, 0, 360, 3, 1, -145, false},
      {"thick bottom", 144, 144, 0, 360, 3, 1, 145, true},
      {"thick bottom inner", 144, 144, 0, 360, 3, 1, 142, false},
      {"thick right", 144, 144, 0, 360, 3, 142, 5, true},
      {"thick right outer", 144, 144, 0, 360, 3, 145, 5, false},
      {"thick left outer", 144, 144, 0, 360, 3, -145, 5, true},
      {"thick arc end", 128, 55, 0, 288, 3, 0, 56, true},
  };
  for (const auto& r : rules) {
    auto d = freshDevice();
    d->setlinestyle(bgi::SOLID_LINE, 0, static_cast<int16_t>(r.thickness));
    d->ellipse(320, 175, static_cast<int16_t>(r.start), static_cast<int16_t>(r.end), static_cast<int16_t>(r.a),
               static_cast<int16_t>(r.b));
    EXPECT_EQ(d->getpixel(static_cast<int16_t>(320 + r.dx), static_cast<int16_t>(175 + r.dy)) != 0, r.lit) << r.what;
  }
}

// Pixels of one-pixel curves where the squared-radius ratio, kept in hundredths and rounded
// down, lengthens the shorter radius: the curve bulges by up to 0.7 pixel between its ends.
struct BulgeRule {
  const char* what;
  int a, b;  // b < 0: a circle of radius a
  int cy;    // the centre is (320, cy)
  int dx, dy;
  bool lit;
};

TEST(DeviceConics, ShorterRadiusComesFromTheRatioInHundredths) {
  const BulgeRule rules[] = {
      // Circle 40: vertical radius 31, ratio 1.66 (exactly 1.6649); the curve is 31.05 high.
      {"circle 40 column 30", 40, -1, 175, 30, -21, true},
      {"circle 40 column 30 inner", 40, -1, 175, 30, -20, false},
      // Circle 57: 44, ratio 1.67 (1.6782): 44.11 high.
      {"circle 57 column 9", 57, -1, 175, 9, -44, true},
      {"circle 57 column 9 inner", 57, -1, 175, 9, -43, false},
      {"circle 57 column 30", 57, -1, 175, 30, -38, true},
      // Circle 164: 127, ratio 1.66 (1.6676): 127.29 high; row 54 ends one column further out.
      {"circle 164 row 54", 164, -1, 175, 149, -54, true},
      {"circle 164 row 54 inner", 164, -1, 175, 148, -54, false},
      // Circle 323: 250, ratio 1.66 (1.6693): 250.70 high, yet never above its radius.
      {"circle 323 column 31", 323, -1, 60, 31, 250, true},
      {"circle 323 column 31 inner", 323, -1, 60, 31, 249, false},
      {"circle 323 never past its radius", 323, -1, 60, 0, 251, false},
      {"circle 323 near its left end", 323, -1, 60, -319, 38, true},
      {"circle 323 near its left end outer", 323, -1, 60, -320, 37, false},
      // The same rule for ellipses given both radii: 128 x 99 is 99.05 high.
      {"128x99 column 13", 128, 99, 175, 13, -99, true},
      {"128x99 column 13 inner", 128, 99, 175, 13, -98, false},
      // A tall ellipse takes the ratio the other way: 15 x 16 is 15.05 wide.
      {"15x16 row 7", 15, 16, 175, 14, -7, true},
      {"15x16 row 7 inner", 15, 16, 175, 13, -7, false},
  };
  for (const auto& r : rules) {
    auto d = freshDevice();
    if (r.b < 0)
      d->circle(320, static_cast<int16_t>(r.cy), static_cast<int16_t>(r.a));
    else
      d->ellipse(320, static_cast<int16_t>(r.cy), 0, 360, static_cast<int16_t>(r.a), static_cast<int16_t>(r.b));
    EXPECT_EQ(d->getpixel(static_cast<int16_t>(320 + r.dx), static_cast<int16_t>(r.cy + r.dy)) != 0, r.lit) << r.what;
  }
}

TEST(DeviceConics, ZeroAndNegativeRadii) {
  // A radius of 0 draws as 1: the four pixels around the centre, not the centre.
  auto zero = freshDevice();
  zero->circle(50, 50, 0);
  EXPECT_EQ(litPixels(*zero), (Lit{{49, 50}, {51, 50}, {50, 49}, {50, 51}}));
  auto one = freshDevice();
  one->circle(50, 50, 1);
  EXPECT_EQ(litPixels(*one), litPixels(*zero));
  // A thick figure of no size leaves nothing.
  auto thick = freshDevice();
  thick->setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
  thick->ellipse(50, 50, 0, 360, 0, 0);
  EXPECT_TRUE(litPixels(*thick).empty());
  // Negative radii count by their size.
  auto negative = freshDevice(), positive = freshDevice();
  negative->ellipse(100, 100, 0, 360, -20, -9);
  positive->ellipse(100, 100, 0, 360, 20, 9);
  EXPECT_EQ(litPixels(*negative), litPixels(*positive));
}

struct AngleAlias {
  int start1, end1, start2, end2;
};

TEST(DeviceConics, AnglesAreTakenModulo360) {
  const AngleAlias cases[] = {{-90, 0, 270, 360}, {450, 540, 90, 180}, {0, 720, 0, 360}, {-30, 30, 330, 30}};
  for (auto c : cases) {
    auto d1 = freshDevice(), d2 = freshDevice();
    d1->arc(200, 150, static_cast<int16_t>(c.start1), static_cast<int16_t>(c.end1), 40);
    d2->arc(200, 150, static_cast<int16_t>(c.start2), static_cast<int16_t>(c.end2), 40);
    EXPECT_EQ(litPixels(*d1), litPixels(*d2)) << c.start1 << ".." << c.end1;
  }
}

TEST(DeviceConics, CurvesIgnoreWriteModeAndLineStyle) {
  auto plain = freshDevice();
  plain->circle(200, 150, 30);
  auto xorTwice = freshDevice();
  xorTwice->setwritemode(bgi::XOR_PUT);
  xorTwice->circle(200, 150, 30);
  xorTwice->circle(200, 150, 30);
  EXPECT_EQ(litPixels(*xorTwice), litPixels(*plain));
  auto dashed = freshDevice();
  dashed->setlinestyle(bgi::DASHED_LINE, 0, bgi::NORM_WIDTH);
  dashed->circle(200, 150, 30);
  EXPECT_EQ(litPixels(*dashed), litPixels(*plain));
}

}  // namespace
