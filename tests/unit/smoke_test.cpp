// The skeleton links: a device starts with a black screen and the default EGA palette.
#include <gtest/gtest.h>

#include "viewer/graphics/bgi_device.h"

TEST(DeviceStart, BlackScreenAndDefaultPalette) {
  bgi::BgiDevice device;
  int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
  device.initgraph(&driver, &mode, "");
  EXPECT_EQ(device.getpixel(10, 10), 0);
  bgi::palettetype palette;
  device.getpalette(&palette);
  EXPECT_EQ(palette.colors[6], 20);
  EXPECT_EQ(bgi::egaRgb(20), 0xAA5500u);
  EXPECT_EQ(bgi::egaRgb(63), 0xFFFFFFu);
}
