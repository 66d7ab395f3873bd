// The device's screen-row calls for the text window: screen coordinates whatever the viewport,
// clip and write mode; cut at the screen's edges; the rest of the screen left alone.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/unit/device_test_support.h"

namespace {

using device_test::region;

// A started device with a viewport, XOR mode and a position that the calls must not heed or change.
struct ScreenRows : ::testing::Test {
  bgi::BgiDevice dev;
  void SetUp() override {
    device_test::start(dev);
    dev.setviewport(100, 100, 120, 120, 1);
    dev.setwritemode(bgi::XOR_PUT);
    dev.moveto(3, 4);
  }
  void TearDown() override {
    bgi::viewporttype vp;
    dev.getviewsettings(&vp);
    EXPECT_EQ(vp.left, 100);
    EXPECT_EQ(dev.getx(), 3);
    EXPECT_EQ(dev.gety(), 4);
    EXPECT_EQ(dev.state().writeMode, bgi::XOR_PUT);
  }
};

TEST_F(ScreenRows, FillIsInScreenCoordinatesAndCutAtTheEdges) {
  dev.fillScreenPixels(1, 1, 3, 2, 0x1A);  // colours are 0-15
  dev.fillScreenPixels(637, 348, 700, 400, 5);
  dev.fillScreenPixels(-4, -4, 0, 0, 6);
  EXPECT_EQ(region(dev, 0, 0, 4, 3), "6....\n.AAA.\n.AAA.\n.....\n");
  EXPECT_EQ(region(dev, 636, 347, 639, 349), "....\n.555\n.555\n");
}

TEST_F(ScreenRows, WriteTakesRowsAStrideApartAndNeverReadsPastThePixels) {
  const std::array<uint8_t, 10> pixels = {1, 2, 3, 0xF4, 9, 5, 6, 7, 8, 9};
  dev.writeScreenPixels(2, 1, 3, 2, pixels, 5);  // the fourth pixel of a row is skipped
  EXPECT_EQ(region(dev, 0, 0, 5, 3), "......\n..123.\n..567.\n......\n");
  dev.writeScreenPixels(10, 0, 3, 3, pixels, 5);  // the third row would read past the end: not drawn
  EXPECT_EQ(region(dev, 10, 0, 12, 2), "123\n567\n...\n");
  dev.writeScreenPixels(638, -1, 3, 2, pixels, 5);  // cut to its second row's first two pixels
  EXPECT_EQ(region(dev, 637, 0, 639, 1), ".56\n...\n");
}

TEST_F(ScreenRows, MoveUpShiftsOnlyTheRectangleAndKeepsItsLastRows) {
  for (int16_t y = 0; y < 6; ++y)
    for (int16_t x = 0; x < 4; ++x) dev.fillScreenPixels(x, y, x, y, static_cast<uint8_t>(y + 1));
  dev.moveScreenRowsUp(1, 1, 2, 5, 2);
  EXPECT_EQ(region(dev, 0, 0, 3, 5), "1111\n2442\n3553\n4664\n5555\n6666\n");
  dev.fillScreenPixels(5, 349, 5, 349, 9);
  dev.moveScreenRowsUp(4, 340, 700, 400, 1);  // cut at the screen's edges: rows 341-349 move to 340-348
  dev.moveScreenRowsUp(0, 0, 3, 5, 0);        // nothing
  EXPECT_EQ(region(dev, 0, 0, 3, 1), "1111\n2442\n");
  EXPECT_EQ(region(dev, 5, 347, 5, 349), ".\n9\n9\n");
}

}  // namespace
