// Tests of the device's viewport, clipping switch, clearing and current-position rules.
#include <gtest/gtest.h>

#include "tests/unit/device_test_support.h"
#include "viewer/graphics/bgi_device.h"

namespace {

class DeviceState : public ::testing::Test {
 protected:
  void SetUp() override { device_test::start(device); }
  bgi::BgiDevice device;
};

TEST_F(DeviceState, StartsWithTheWholeScreenClipped) {
  bgi::viewporttype view;
  device.getviewsettings(&view);
  EXPECT_EQ(view.left, 0);
  EXPECT_EQ(view.top, 0);
  EXPECT_EQ(view.right, bgi::kMaxX);
  EXPECT_EQ(view.bottom, bgi::kMaxY);
  EXPECT_EQ(view.clip, 1);
}

// cleardevice clears the whole screen whatever the viewport, and moves the current position to
// the viewport's origin; setviewport moves it there too.
TEST_F(DeviceState, ClearingAndViewportsMoveTheCurrentPosition) {
  device.putpixel(639, 349, 5);
  device.setviewport(100, 100, 200, 200, 1);
  EXPECT_EQ(device.getx(), 0);
  EXPECT_EQ(device.gety(), 0);
  device.moveto(30, 40);
  device.cleardevice();
  EXPECT_EQ(device.getx(), 0);
  EXPECT_EQ(device.gety(), 0);
  EXPECT_TRUE(device_test::litPixels(device).empty());
  device.setcolor(2);
  device.lineto(1, 0);
  EXPECT_EQ(device.framebuffer().at(100, 100), 2);
  EXPECT_EQ(device.framebuffer().at(101, 100), 2);
}

TEST_F(DeviceState, ClippingOnlyWhenAsked) {
  device.setviewport(100, 100, 200, 200, 1);
  device.putpixel(-1, -1, 7);
  device.putpixel(101, 0, 7);
  EXPECT_TRUE(device_test::litPixels(device).empty());
  device.setviewport(100, 100, 200, 200, 0);
  device.putpixel(-1, -1, 7);
  device.putpixel(101, 0, 7);
  device.putpixel(600, 600, 7);  // off the screen: nothing, even unclipped
  EXPECT_EQ(device_test::litPixels(device), (std::vector<std::pair<int, int>>{{99, 99}, {201, 100}}));
  EXPECT_EQ(device.getpixel(-1, -1), 7);
}

TEST_F(DeviceState, ImpossibleViewportIsRefused) {
  device.setviewport(10, 10, 20, 20, 1);
  device.setviewport(30, 10, 20, 20, 1);
  device.setviewport(0, 0, 640, 349, 1);
  bgi::viewporttype view;
  device.getviewsettings(&view);
  EXPECT_EQ(view.left, 10);
  EXPECT_EQ(view.right, 20);
}

}  // namespace
