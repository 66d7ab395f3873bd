// Pixel tests of floodfill: the region a border encloses, the clip, the side-edge rule read off
// the reference pictures, fills that paint the border colour themselves, and the work list's limit.
#include <gtest/gtest.h>

#include "tests/unit/device_test_support.h"
#include "viewer/graphics/bgi_device.h"

namespace {

class DeviceFloodFill : public ::testing::Test {
 protected:
  void SetUp() override {
    device_test::start(device);
    device.setcolor(15);
  }
  bgi::BgiDevice device;
};

TEST_F(DeviceFloodFill, FillsTheInsideOfABorder) {
  device.rectangle(10, 10, 20, 16);
  device.setfillstyle(bgi::SOLID_FILL, 4);
  device.floodfill(15, 13, 15);
  EXPECT_EQ(device_test::countColor(device, 4), 9 * 5);
  EXPECT_EQ(device.getpixel(11, 11), 4);
  EXPECT_EQ(device.getpixel(19, 15), 4);
  EXPECT_EQ(device.getpixel(9, 13), 0);
}

TEST_F(DeviceFloodFill, SeedOnTheBorderColourDoesNothing) {
  device.rectangle(10, 10, 20, 16);
  const auto before = device.framebuffer().pixels;
  device.setfillstyle(bgi::SOLID_FILL, 4);
  device.floodfill(10, 10, 15);
  EXPECT_EQ(device.framebuffer().pixels, before);
}

// Four-connected: a diagonal border line holds the fill.
TEST_F(DeviceFloodFill, DiagonalBorderHolds) {
  const int16_t diamond[] = {50, 10, 90, 50, 50, 90, 10, 50, 50, 10};
  device.drawpoly(5, diamond);
  device.setfillstyle(bgi::SOLID_FILL, 2);
  device.floodfill(50, 50, 15);
  EXPECT_EQ(device.getpixel(50, 50), 2);
  EXPECT_EQ(device.getpixel(20, 20), 0);
  EXPECT_EQ(device.getpixel(85, 85), 0);
}

struct GapCase {
  const char* name;
  int holeX;   // the one missing pixel of a border line across the screen at y = 100
  bool leaks;  // a fill below reaches the area above
};

// A gap in a border lets the fill through, except a gap in the clip's first or last column: the
// rows above and below are entered only away from the side edges (as the reference shows).
TEST_F(DeviceFloodFill, GapsLetTheFillThroughExceptAtTheSideEdges) {
  const GapCase cases[] = {
      {"middle", 433, true}, {"left edge", 0, false}, {"right edge", 639, false}, {"next to the left edge", 1, true}};
  for (const GapCase& c : cases) {
    device.cleardevice();
    device.setfillstyle(bgi::SOLID_FILL, 4);
    if (c.holeX > 0) device.line(0, 100, c.holeX - 1, 100);
    if (c.holeX < 639) device.line(c.holeX + 1, 100, 639, 100);
    device.floodfill(300, 200, 15);
    EXPECT_EQ(device.getpixel(300, 50), c.leaks ? 4 : 0) << c.name;
    EXPECT_EQ(device.getpixel(300, 349), 4) << c.name;
    EXPECT_EQ(device.getpixel(c.holeX, 100), c.leaks ? 4 : 0) << c.name;
  }
}

// The same rule at a viewport's side edge; the fill never leaves the viewport.
TEST_F(DeviceFloodFill, StaysInTheViewport) {
  device.setviewport(100, 50, 199, 99, 1);
  device.line(1, 20, 99, 20);  // a border with a gap in the viewport's first column
  device.setfillstyle(bgi::SOLID_FILL, 6);
  device.floodfill(50, 40, 15);
  EXPECT_EQ(device_test::countColor(device, 6), 100 * 29);  // rows 21..49 of the viewport
  EXPECT_EQ(device.getpixel(0, 20), 0);
  device.floodfill(-1, 40, 15);  // a seed outside the viewport fills nothing
  device.floodfill(100, 40, 15);
  EXPECT_EQ(device_test::countColor(device, 6), 100 * 29);
}

// The fill paints the border colour itself (fill colour = border, or the pattern's 0 bits on a
// border of 0): it still fills exactly the region found on the screen as it was, and ends.
TEST_F(DeviceFloodFill, FillPaintingTheBorderColourEnds) {
  device.rectangle(10, 10, 60, 40);
  device.setfillstyle(bgi::HATCH_FILL, 15);
  device.floodfill(30, 30, 15);
  EXPECT_EQ(device.getpixel(16, 16), 15);  // a hatch row
  EXPECT_EQ(device.getpixel(17, 17), 0);
  EXPECT_EQ(device.getpixel(5, 5), 0);

  device.cleardevice();
  device.setfillstyle(bgi::SOLID_FILL, 9);
  device.bar(0, 0, 639, 349);
  device.setcolor(0);
  device.rectangle(100, 100, 200, 150);
  device.setfillstyle(bgi::WIDE_DOT_FILL, 3);
  device.floodfill(150, 120, 0);
  EXPECT_EQ(device.getpixel(105, 104), 0);  // pattern 0 bits paint colour 0
  EXPECT_EQ(device.getpixel(104, 104), 3);  // row 104 & 7 = 0: 0x80
  EXPECT_EQ(device.getpixel(108, 106), 3);  // row 106 & 7 = 2: 0x08
  EXPECT_EQ(device.getpixel(50, 50), 9);
}

// Border dots on every other column of every other row cut those rows into 1-pixel runs, 320 in each,
// all waiting at once as the fill goes down: its work list of 1,024 runs is full after a few rows and
// the fill stops there, as the library did. It paints no dot and leaves the rows beyond as they were.
TEST_F(DeviceFloodFill, ThousandsOfRunsAtOnceFillTheWorkList) {
  for (int16_t y = 1; y < 350; y += 2) {
    for (int16_t x = 1; x < 640; x += 2) device.putpixel(x, y, 15);
  }
  device.setfillstyle(bgi::SOLID_FILL, 6);
  device.floodfill(0, 0, 15);
  EXPECT_EQ(device.getpixel(100, 0), 6);
  EXPECT_EQ(device.getpixel(2, 1), 6);
  EXPECT_EQ(device.getpixel(100, 200), 0);
  EXPECT_EQ(device_test::countColor(device, 15), 320 * 175);
  EXPECT_LT(device_test::countColor(device, 6), 640 * 20);
}

// Border lines down every other column leave 320 channels a pixel wide, over a hundred thousand runs
// in all, but only one run of each channel waits at a time: every one is filled. Column 0 alone, which
// the side-edge rule leaves unreached below row 0, stays black.
TEST_F(DeviceFloodFill, ThousandsOfRunsFewAtOnceAllFilled) {
  for (int16_t x = 1; x < 640; x += 2) device.line(x, 1, x, 348);
  device.setfillstyle(bgi::SOLID_FILL, 6);
  device.floodfill(320, 0, 15);
  EXPECT_EQ(device_test::countColor(device, 6), 640 * 350 - 320 * 348 - 348);
  EXPECT_EQ(device.getpixel(0, 1), 0);
  EXPECT_EQ(device.getpixel(638, 200), 6);
}

TEST_F(DeviceFloodFill, FullScreenWithAPattern) {
  device.setfillstyle(bgi::INTERLEAVE_FILL, 13);
  device.floodfill(320, 175, 15);
  EXPECT_EQ(device_test::countColor(device, 13), 640 * 350 / 2);
}

}  // namespace

struct FilledRunCase {
  const char* name;
  bool patterned;  // user pattern 0xF0 on every row, else solid
  int band;        // row 25 inside the box: 0 shows what the fill paints, 1 all fill colour,
                   // 2 what the fill paints but one pixel off
  bool spreads;    // the fill reaches the rows below the band
};

// A solid fill stops at a run already all of its colour (a whole row of the box): the rows beyond it
// stay as they were. A run that differs anywhere is filled and passed through, and a patterned fill
// passes through every run, even one that already shows the pattern.
TEST_F(DeviceFloodFill, RunAlreadyShowingTheFillStopsIt) {
  const FilledRunCase cases[] = {{"solid, band of its colour", false, 0, false},
                                 {"solid, band one pixel off", false, 2, true},
                                 {"pattern, band showing it", true, 0, true},
                                 {"pattern, band of its colour only", true, 1, true},
                                 {"pattern, band one pixel off", true, 2, true}};
  const uint8_t halves[8] = {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0};
  for (const FilledRunCase& c : cases) {
    device.cleardevice();
    device.setcolor(15);
    device.rectangle(10, 10, 60, 40);
    for (int16_t x = 11; x <= 59; ++x) {
      const bool lit = !c.patterned || c.band == 1 || (x & 7) < 4;
      device.putpixel(x, 25, lit ? 4 : 0);
    }
    if (c.band == 2) device.putpixel(37, 25, c.patterned ? 4 : 5);  // x & 7 = 5: the pattern paints 0
    if (c.patterned) {
      device.setfillpattern(halves, 4);
    } else {
      device.setfillstyle(bgi::SOLID_FILL, 4);
    }
    device.floodfill(30, 15, 15);
    EXPECT_EQ(device.getpixel(32, 12), 4) << c.name;  // above the band: filled
    EXPECT_EQ(device.getpixel(32, 35), c.spreads ? 4 : 0) << c.name;
    EXPECT_EQ(device.getpixel(5, 5), 0) << c.name;
  }
}

struct OwnColourCase {
  const char* name;
  uint8_t even, odd;  // the user pattern's rows
  int color;          // the fill colour
  int frame;          // the colour of the box's frame, which is the fill's border
  bool givesUp;
};

// A box of colour 7 in a frame, filled from its middle. A pattern whose 0 bits paint the border colour
// (0) over an area already of its colour leaves only pieces of that colour between border pixels,
// which the fill cannot tell from the area still to fill: it lists them again row after row, its
// work list fills and it stops near its seed (CARN's reference). Where the pieces differ from the
// area (another colour), or the 0 bits are not the border, the box is filled whole (SH's, MAMA's).
TEST_F(DeviceFloodFill, PatternThatCannotTellItsPaintFromTheAreaGivesUp) {
  const OwnColourCase cases[] = {{"checker of the box's colour, border 0", 0x55, 0xAA, 7, 0, true},
                                 {"coarse checker of the box's colour, border 0", 0xCC, 0x33, 7, 0, true},
                                 {"checker of another colour, border 0", 0x55, 0xAA, 11, 0, false},
                                 {"checker of the box's colour, border 8", 0x55, 0xAA, 7, 8, false},
                                 {"coarse checker of the box's colour, border 8", 0xCC, 0x33, 7, 8, false}};
  for (const OwnColourCase& c : cases) {
    device.cleardevice();
    device.setfillstyle(bgi::SOLID_FILL, c.frame);
    device.bar(98, 98, 301, 301);
    device.setfillstyle(bgi::SOLID_FILL, 7);
    device.bar(100, 100, 299, 299);
    const uint8_t pattern[8] = {c.even, c.odd, c.even, c.odd, c.even, c.odd, c.even, c.odd};
    device.setfillpattern(pattern, c.color);
    device.floodfill(200, 200, c.frame);
    const bool odd = (c.even >> 7) & 1;  // the pattern at column 200 (200 & 7 = 0), row 200
    EXPECT_EQ(device.getpixel(200, 200), odd ? c.color : 0) << c.name;  // the seed's run is painted
    for (const int y : {110, 290}) {
      const int painted = ((y & 1 ? c.odd : c.even) >> (7 - (150 & 7))) & 1 ? c.color : 0;
      EXPECT_EQ(device.getpixel(150, y), c.givesUp ? 7 : painted) << c.name << ", row " << y;
    }
    EXPECT_EQ(device.getpixel(99, 99), c.frame) << c.name;
  }
}
