// Pixel tests of line, lineto, rectangle and drawpoly: the raster, the styles, thickness, clipping,
// XOR and the current position. The rules were read off the reference screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/unit/device_test_support.h"
#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/xor_marks.h"

namespace {

using Pixels = std::vector<std::pair<int, int>>;

Pixels sorted(Pixels p) {
  std::sort(p.begin(), p.end(),
            [](auto a, auto b) { return std::tie(a.second, a.first) < std::tie(b.second, b.first); });
  return p;
}

class DeviceLines : public ::testing::Test {
 protected:
  void SetUp() override {
    device_test::start(device);
    device.setcolor(15);
  }
  bgi::BgiDevice device;
};

struct RasterCase {
  int x1, y1, x2, y2;
  Pixels expected;
};

// A line is drawn from its upper endpoint; halves round away from the start.
TEST_F(DeviceLines, RasterFromTheUpperEndpoint) {
  const RasterCase cases[] = {
      {10, 10, 14, 12, {{10, 10}, {11, 11}, {12, 11}, {13, 12}, {14, 12}}},
      {14, 12, 10, 10, {{10, 10}, {11, 11}, {12, 11}, {13, 12}, {14, 12}}},
      {14, 10, 10, 12, {{14, 10}, {13, 11}, {12, 11}, {11, 12}, {10, 12}}},
      {10, 12, 14, 10, {{14, 10}, {13, 11}, {12, 11}, {11, 12}, {10, 12}}},
      {10, 10, 12, 14, {{10, 10}, {11, 11}, {11, 12}, {12, 13}, {12, 14}}},
      {10, 10, 13, 13, {{10, 10}, {11, 11}, {12, 12}, {13, 13}}},
      {20, 20, 20, 20, {{20, 20}}},
  };
  for (const RasterCase& c : cases) {
    device.cleardevice();
    device.line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(device_test::litPixels(device), sorted(c.expected)) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

struct StyleCase {
  int16_t style;
  uint16_t upattern;
  uint16_t lit;  // bit i: pixel i of a 16-pixel line
};

// Step i of a line lights where bit i of the 16-bit pattern (least significant first) is set.
TEST_F(DeviceLines, StylesLightTheirPatternBitsFromTheStart) {
  const StyleCase cases[] = {
      {bgi::SOLID_LINE, 0, 0xFFFF},       {bgi::DOTTED_LINE, 0, 0xCCCC},       {bgi::CENTER_LINE, 0, 0xFC78},
      {bgi::DASHED_LINE, 0, 0xF8F8},      {bgi::USERBIT_LINE, 0x0510, 0x0510}, {bgi::USERBIT_LINE, 0x0001, 0x0001},
      {bgi::DOTTED_LINE, 0x0001, 0xCCCC},  // the user pattern counts only for the user style
  };
  for (const StyleCase& c : cases) {
    device.cleardevice();
    device.setlinestyle(c.style, c.upattern, bgi::NORM_WIDTH);
    device.line(100, 50, 115, 50);  // left to right
    device.line(115, 60, 100, 60);  // right to left: the pattern starts at x = 115
    device.line(120, 60, 120, 45);  // upwards: drawn from y = 45
    for (int i = 0; i < 16; ++i) {
      const int expected = (c.lit >> i) & 1 ? 15 : 0;
      EXPECT_EQ(device.getpixel(100 + i, 50), expected) << "style " << c.style << " step " << i;
      EXPECT_EQ(device.getpixel(115 - i, 60), expected) << "style " << c.style << " reversed step " << i;
      EXPECT_EQ(device.getpixel(120, 45 + i), expected) << "style " << c.style << " upward step " << i;
    }
  }
}

TEST_F(DeviceLines, PatternRepeatsEverySixteenSteps) {
  device.setlinestyle(bgi::USERBIT_LINE, 0x0001, bgi::NORM_WIDTH);
  device.line(10, 10, 45, 10);
  EXPECT_EQ(device_test::litPixels(device), (Pixels{{10, 10}, {26, 10}, {42, 10}}));
}

// Three parallel lines one pixel apart across the major axis (x wins at 45 degrees), one pattern phase.
TEST_F(DeviceLines, ThickLinesAreThreeParallelLines) {
  device.setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
  device.line(10, 10, 14, 10);
  device.line(30, 10, 30, 12);
  device.line(50, 10, 52, 12);
  device.line(70, 10, 71, 13);
  EXPECT_EQ(device_test::region(device, 9, 8, 15, 12), ".......\n.FFFFF.\n.FFFFF.\n.FFFFF.\n.......\n");
  EXPECT_EQ(device_test::region(device, 28, 9, 32, 13), ".....\n.FFF.\n.FFF.\n.FFF.\n.....\n");
  EXPECT_EQ(device_test::region(device, 49, 8, 53, 14), ".....\n.F...\n.FF..\n.FFF.\n..FF.\n...F.\n.....\n");
  EXPECT_EQ(device_test::region(device, 68, 9, 73, 14), "......\n.FFF..\n.FFF..\n..FFF.\n..FFF.\n......\n");
}

TEST_F(DeviceLines, ThickStyledLinesShareThePhase) {
  device.setlinestyle(bgi::DOTTED_LINE, 0, bgi::THICK_WIDTH);
  device.line(10, 10, 21, 10);
  EXPECT_EQ(device_test::region(device, 10, 9, 21, 11), "..FF..FF..FF\n..FF..FF..FF\n..FF..FF..FF\n");
}

// A line is cut to the clip rectangle first and the cut segment is drawn as a line of its own:
// its slope and pattern phase start again where it enters. The screen's left edge here, as a
// patterned thick line near the edge of a reference picture shows.
TEST_F(DeviceLines, CutSegmentIsDrawnAfresh) {
  device.setlinestyle(bgi::USERBIT_LINE, 0x0303, bgi::NORM_WIDTH);
  device.line(-1, 181, 2, 276);  // enters x = 0 at y = 181 + 95 / 3, truncated: 212
  const Pixels expected = {{0, 212}, {0, 213}, {0, 220}, {0, 221}, {1, 228}, {1, 229}, {1, 236}, {1, 237}, {1, 244},
                           {1, 245}, {1, 252}, {1, 253}, {2, 260}, {2, 261}, {2, 268}, {2, 269}, {2, 276}};
  EXPECT_EQ(device_test::litPixels(device), expected);
}

// The outside endpoint is moved onto the edge; its other coordinate is truncated toward zero
// (from a polygon cut by a viewport's bottom edge in a reference picture).
TEST_F(DeviceLines, CutAtTheViewportBottom) {
  device.setviewport(288, 36, 468, 216, 1);
  device.line(36, 154, 72, 197);  // cut at viewport y = 180, x = 72 - 36 * 17 / 43 = 58 (trunc.)
  device.line(72, 197, 17, 171);  // cut at y = 180, x = 72 - 55 * 17 / 26 = 37 (trunc.)
  EXPECT_EQ(device.getpixel(58, 180), 15);
  EXPECT_EQ(device.getpixel(50, 170), 15);  // the cut segment (36,154)-(58,180) at step 16: x 36 + 13.54
  EXPECT_EQ(device.getpixel(49, 170), 0);   // where the whole line would have been
  EXPECT_EQ(device.getpixel(37, 180), 15);
  EXPECT_EQ(device.getpixel(29, 176), 15);  // (17,171)-(37,180) at x 29: y 171 + 5.4
}

struct ClipCase {
  const char* name;
  int16_t x1, y1, x2, y2;
  int expectedLit;
  int minX, maxX, minY, maxY;
};

// Viewport 100,50 - 199,99 with clipping on: nothing outside it is touched, at every edge.
TEST_F(DeviceLines, ClippedAtEveryEdgeOfTheViewport) {
  const ClipCase cases[] = {
      {"across", -50, 10, 300, 10, 100, 100, 199, 60, 60}, {"down", 10, -50, 10, 300, 50, 110, 110, 50, 99},
      {"left", -20, 5, 5, 5, 6, 100, 105, 55, 55},         {"right", 90, 5, 120, 5, 10, 190, 199, 55, 55},
      {"top", 5, -20, 5, 5, 6, 105, 105, 50, 55},          {"bottom", 5, 40, 5, 60, 10, 105, 105, 90, 99},
      {"outside", -30, -30, -10, 200, 0, 0, 0, 0, 0},      {"far", -32768, -32768, 32767, 32767, 50, 100, 149, 50, 99},
  };
  for (const ClipCase& c : cases) {
    device.cleardevice();
    device.setviewport(100, 50, 199, 99, 1);
    device.line(c.x1, c.y1, c.x2, c.y2);
    const auto lit = device_test::litPixels(device);
    EXPECT_EQ(static_cast<int>(lit.size()), c.expectedLit) << c.name;
    for (auto [x, y] : lit) {
      EXPECT_TRUE(x >= c.minX && x <= c.maxX && y >= c.minY && y <= c.maxY) << c.name << " at " << x << "," << y;
    }
    device.setviewport(0, 0, bgi::kMaxX, bgi::kMaxY, 1);
  }
}

TEST_F(DeviceLines, ClippingOffStillStopsAtTheScreen) {
  device.setviewport(100, 50, 199, 99, 0);
  device.line(-32768, 10, 32767, 10);
  EXPECT_EQ(static_cast<int>(device_test::litPixels(device).size()), 640);
  EXPECT_EQ(device.framebuffer().at(0, 60), 15);
  EXPECT_EQ(device.framebuffer().at(639, 60), 15);
}

TEST_F(DeviceLines, FarCoordinatesGiveTheVisibleDiagonal) {
  device.line(-32768, -32768, 32767, 32767);
  const auto lit = device_test::litPixels(device);
  ASSERT_EQ(lit.size(), 350u);
  for (auto [x, y] : lit) EXPECT_EQ(x, y);
}

// Copy mode draws whatever is below; XOR drawn twice restores it.
TEST_F(DeviceLines, XorTwiceRestoresTheScreen) {
  for (int16_t thickness : {bgi::NORM_WIDTH, bgi::THICK_WIDTH}) {
    device.cleardevice();
    device.setfillstyle(bgi::XHATCH_FILL, 5);
    device.bar(0, 0, 300, 200);
    const auto before = device.framebuffer().pixels;
    device.setwritemode(bgi::XOR_PUT);
    device.setlinestyle(bgi::DASHED_LINE, 0, thickness);
    device.setcolor(9);
    const int16_t poly[] = {10, 10, 250, 40, 30, 180, 200, 20, 10, 10};
    for (int pass = 0; pass < 2; ++pass) {
      device.line(5, 5, 290, 190);
      device.moveto(20, 150);
      device.lineto(280, 30);
      device.rectangle(40, 40, 120, 90);
      device.drawpoly(5, poly);
      if (pass == 0) {
        EXPECT_NE(device.framebuffer().pixels, before);
      }
    }
    EXPECT_EQ(device.framebuffer().pixels, before) << "thickness " << thickness;
    device.setwritemode(bgi::COPY_PUT);
  }
}

// One XOR figure changes each of its pixels once: the corners of a rectangle, thin or thick,
// and the crossing of a polygon show like every other pixel.
TEST_F(DeviceLines, XorFigureChangesEachPixelOnce) {
  device.setwritemode(bgi::XOR_PUT);
  device.rectangle(10, 10, 20, 16);
  EXPECT_EQ(device_test::region(device, 9, 9, 21, 17),
            ".............\n.FFFFFFFFFFF.\n.F.........F.\n.F.........F.\n.F.........F.\n.F.........F.\n"
            ".F.........F.\n.FFFFFFFFFFF.\n.............\n");
  device.cleardevice();
  device.setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
  device.rectangle(10, 10, 20, 16);
  EXPECT_EQ(device_test::region(device, 8, 8, 22, 18),
            "...............\n..FFFFFFFFFFF..\n.FFFFFFFFFFFFF.\n.FFFFFFFFFFFFF.\n.FFF.......FFF.\n"
            ".FFF.......FFF.\n.FFF.......FFF.\n.FFFFFFFFFFFFF.\n.FFFFFFFFFFFFF.\n..FFFFFFFFFFF..\n"
            "...............\n");
  device.cleardevice();
  device.setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  const int16_t bow[] = {10, 10, 20, 20, 20, 10, 10, 20, 10, 10};
  device.drawpoly(5, bow);
  EXPECT_EQ(device.getpixel(15, 15), 15);
  EXPECT_EQ(device.getpixel(10, 10), 15);
}

// The device's marks of one XOR call: a pixel is new once, and every one is new again after the
// call's end, wherever on the screen the marks were.
TEST(XorMarks, EachPixelIsNewOnceInACallAndAgainAfterIt) {
  const std::vector<std::vector<std::pair<int, int>>> calls = {
      {{0, 0}, {639, 349}, {63, 0}, {64, 0}, {0, 349}, {639, 0}},
      {{320, 175}, {321, 175}, {320, 176}},
      {{0, 0}, {639, 349}, {64, 100}},
  };
  bgi::XorMarks marks;
  for (int round = 0; round < 2; ++round)
    for (const auto& pixels : calls) {
      for (auto [x, y] : pixels) EXPECT_TRUE(marks.mark(bgi::Framebuffer::offset(x, y))) << x << "," << y;
      for (auto [x, y] : pixels) EXPECT_FALSE(marks.mark(bgi::Framebuffer::offset(x, y))) << x << "," << y;
      marks.clear();
    }
}

TEST_F(DeviceLines, RectangleCornersInEitherOrder) {
  device.rectangle(14, 12, 10, 10);
  EXPECT_EQ(device_test::region(device, 9, 9, 15, 13), ".......\n.FFFFF.\n.F...F.\n.FFFFF.\n.......\n");
}

TEST_F(DeviceLines, OnlyLinetoMovesTheCurrentPosition) {
  device.moveto(5, 6);
  device.line(10, 10, 20, 20);
  device.rectangle(30, 30, 40, 40);
  const int16_t pts[] = {50, 50, 60, 60};
  device.drawpoly(2, pts);
  EXPECT_EQ(device.getx(), 5);
  EXPECT_EQ(device.gety(), 6);
  device.lineto(100, 6);
  EXPECT_EQ(device.getx(), 100);
  EXPECT_EQ(device.gety(), 6);
  EXPECT_EQ(device.getpixel(5, 6), 15);
  EXPECT_EQ(device.getpixel(100, 6), 15);
}

TEST_F(DeviceLines, LinesAreRelativeToTheViewport) {
  device.setviewport(200, 100, 400, 200, 1);
  device.line(0, 0, 3, 0);
  EXPECT_EQ(device_test::litPixels(device), (Pixels{{200, 100}, {201, 100}, {202, 100}, {203, 100}}));
}

}  // namespace
