// Pixel tests of bar, fillpoly and the fill patterns: pattern rows as the reference pictures show
// them, alignment to the screen, corners in either order, clipping and the polygon outline.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "tests/unit/device_test_support.h"
#include "viewer/graphics/bgi_device.h"

namespace {

class DeviceFills : public ::testing::Test {
 protected:
  void SetUp() override { device_test::start(device); }

  // The 8 x 8 pattern cell at screen (ax, ay), a multiple of 8, as rows of bits.
  std::array<uint8_t, 8> cellAt(int ax, int ay, int color) const {
    std::array<uint8_t, 8> rows{};
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) {
        if (device.framebuffer().at(ax + c, ay + r) == color) rows[r] |= static_cast<uint8_t>(0x80 >> c);
      }
    }
    return rows;
  }

  bgi::BgiDevice device;
};

struct PatternCase {
  int16_t pattern;
  std::array<uint8_t, 8> rows;
};

// Measured on the reference pictures of bars in each pattern.
TEST_F(DeviceFills, PredefinedPatternsAsTheReferenceShows) {
  const PatternCase cases[] = {
      {bgi::EMPTY_FILL, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {bgi::SOLID_FILL, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {bgi::LINE_FILL, {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00}},
      {bgi::LTSLASH_FILL, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}},
      {bgi::SLASH_FILL, {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70}},
      {bgi::BKSLASH_FILL, {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1}},
      {bgi::LTBKSLASH_FILL, {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B}},
      {bgi::HATCH_FILL, {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88}},
      {bgi::XHATCH_FILL, {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}},
      {bgi::INTERLEAVE_FILL, {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33}},
      {bgi::WIDE_DOT_FILL, {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00}},
      {bgi::CLOSE_DOT_FILL, {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00}},
  };
  for (const PatternCase& c : cases) {
    device.setfillstyle(c.pattern, 6);
    device.bar(5, 5, 30, 30);
    EXPECT_EQ(cellAt(16, 16, 6), c.rows) << "pattern " << c.pattern;
  }
}

// The pattern's 0 bits paint colour 0 over whatever was there; the cell is tied to the screen's
// origin, not to the bar or the viewport.
TEST_F(DeviceFills, PatternPaintsBackgroundAndIsAlignedToTheScreen) {
  device.setfillstyle(bgi::SOLID_FILL, 4);
  device.bar(0, 0, 100, 100);
  device.setviewport(3, 5, 200, 200, 1);
  device.setfillstyle(bgi::LTSLASH_FILL, 2);
  device.bar(0, 0, 40, 40);  // screen 3..43, 5..45
  for (int ay = 5; ay <= 45; ++ay) {
    for (int ax = 3; ax <= 43; ++ax) {
      const bool bit = (0x01 << (ay & 7)) & (0x80 >> (ax & 7));
      ASSERT_EQ(device.framebuffer().at(ax, ay), bit ? 2 : 0) << ax << "," << ay;
    }
  }
  EXPECT_EQ(device.framebuffer().at(44, 45), 4);
}

TEST_F(DeviceFills, UserPatternComesFromSetfillpattern) {
  const uint8_t rows[8] = {0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB};
  device.setfillpattern(rows, 12);
  device.bar(0, 0, 40, 40);
  EXPECT_EQ(cellAt(8, 8, 12), (std::array<uint8_t, 8>{0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB}));
  bgi::fillsettingstype fill;
  device.getfillsettings(&fill);
  EXPECT_EQ(fill.pattern, bgi::USER_FILL);
  EXPECT_EQ(fill.color, 12);
}

// No outline, corners in either order, relative to the viewport and cut by it.
TEST_F(DeviceFills, BarCornersInEitherOrderWithoutOutline) {
  device.setcolor(14);
  device.setfillstyle(bgi::SOLID_FILL, 3);
  device.bar(12, 11, 10, 10);
  device.bar(20, 10, 22, 11);
  EXPECT_EQ(device_test::region(device, 9, 9, 23, 12),
            "...............\n.333.......333.\n.333.......333.\n...............\n");
  EXPECT_EQ(device_test::countColor(device, 14), 0);
  device.cleardevice();
  device.setviewport(100, 100, 109, 104, 1);
  device.bar(-50, -50, 500, 500);
  EXPECT_EQ(device_test::countColor(device, 3), 50);
  EXPECT_EQ(device.framebuffer().at(100, 100), 3);
  EXPECT_EQ(device.framebuffer().at(109, 104), 3);
}

// The interior in the fill style, then the closed outline in the drawing colour and line style.
TEST_F(DeviceFills, FillpolyFillsThenOutlines) {
  device.setcolor(14);
  device.setfillstyle(bgi::SOLID_FILL, 5);
  const int16_t triangle[] = {10, 10, 20, 10, 10, 20};
  device.fillpoly(3, triangle);
  EXPECT_EQ(device_test::region(device, 9, 9, 21, 21),
            ".............\n"
            ".EEEEEEEEEEE.\n"
            ".E55555555E..\n"
            ".E5555555E...\n"
            ".E555555E....\n"
            ".E55555E.....\n"
            ".E5555E......\n"
            ".E555E.......\n"
            ".E55E........\n"
            ".E5E.........\n"
            ".EE..........\n"
            ".E...........\n"
            ".............\n");
}

// Drawn in colour 0, a filled polygon has no outline at all (FS7_SHUT's and POSTRIP's references):
// the screen around the interior keeps what it had, and no pixel turns 0.
TEST_F(DeviceFills, FillpolyInColourZeroDrawsNoOutline) {
  device.setfillstyle(bgi::SOLID_FILL, 3);
  device.bar(0, 0, 40, 30);
  device.setcolor(0);
  device.setfillstyle(bgi::SOLID_FILL, 5);
  const int16_t square[] = {10, 10, 20, 10, 20, 20, 10, 20};
  device.fillpoly(4, square);
  EXPECT_EQ(device_test::countColor(device, 0), 640 * 350 - 41 * 31);
  EXPECT_EQ(device_test::countColor(device, 5), 11 * 10);  // rows 10 to 19: the bottom edge is not crossed
  EXPECT_EQ(device.getpixel(15, 20), 3);
}

struct EdgeRow {
  int y, first, last;  // the row's filled pixels
};

// Each row is filled between the edges' crossings, each taken from the edge's upper end with the
// offset truncated toward zero: the left edge below leans left and keeps the upper end's side, the
// right edge leans right and does the same (SH's, V_VIEW's and FS7_SHUT's references).
TEST_F(DeviceFills, PolygonEdgePixelsAreTruncatedTowardTheUpperEnd) {
  device.setcolor(0);
  device.setfillstyle(bgi::SOLID_FILL, 5);
  const int16_t quad[] = {10, 10, 30, 10, 35, 19, 5, 19};  // sides of slope 5 / 9
  device.fillpoly(4, quad);
  const EdgeRow rows[] = {{10, 10, 30}, {11, 10, 30}, {12, 9, 31}, {13, 9, 31}, {14, 8, 32},
                          {15, 8, 32},  {16, 7, 33},  {17, 7, 33}, {18, 6, 34}};
  for (const EdgeRow& r : rows) {
    EXPECT_EQ(device.getpixel(static_cast<int16_t>(r.first - 1), static_cast<int16_t>(r.y)), 0) << r.y;
    EXPECT_EQ(device.getpixel(static_cast<int16_t>(r.first), static_cast<int16_t>(r.y)), 5) << r.y;
    EXPECT_EQ(device.getpixel(static_cast<int16_t>(r.last), static_cast<int16_t>(r.y)), 5) << r.y;
    EXPECT_EQ(device.getpixel(static_cast<int16_t>(r.last + 1), static_cast<int16_t>(r.y)), 0) << r.y;
  }
  EXPECT_EQ(device_test::countColor(device, 5), 21 + 21 + 23 + 23 + 25 + 25 + 27 + 27 + 29);
}

// Even-odd: the centre of a five-pointed star stays empty.
TEST_F(DeviceFills, SelfCrossingPolygonFillsByEvenOdd) {
  device.setcolor(0);
  device.setfillstyle(bgi::SOLID_FILL, 2);
  const int16_t star[] = {100, 10, 130, 100, 50, 40, 150, 40, 70, 100};
  device.fillpoly(5, star);
  EXPECT_EQ(device.getpixel(100, 60), 0);  // the pentagon in the middle
  EXPECT_EQ(device.getpixel(100, 25), 2);  // the top point
  EXPECT_EQ(device.getpixel(70, 45), 2);   // the left point
}

// Many points, edges crossing, coordinates far off the screen: bounded work, clipped result.
TEST_F(DeviceFills, LongSelfCrossingPolygonStaysInTheViewport) {
  std::vector<int16_t> points;
  for (int i = 0; i < 255; ++i) {
    points.push_back(static_cast<int16_t>((i * 7919) % 65536 - 32768));
    points.push_back(static_cast<int16_t>((i * 104729) % 65536 - 32768));
  }
  device.setviewport(200, 100, 299, 199, 1);
  device.setcolor(9);
  device.setfillstyle(bgi::SOLID_FILL, 9);
  device.fillpoly(255, points.data());
  for (auto [x, y] : device_test::litPixels(device)) {
    ASSERT_TRUE(x >= 200 && x <= 299 && y >= 100 && y <= 199) << x << "," << y;
  }
}

TEST_F(DeviceFills, PolygonOfOnePointOrNoneDrawsNothing) {
  const int16_t p[] = {10, 10};
  device.fillpoly(1, p);
  device.fillpoly(0, p);
  device.drawpoly(1, p);
  EXPECT_TRUE(device_test::litPixels(device).empty());
}

}  // namespace
