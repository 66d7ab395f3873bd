// Golden pictures of the device: every line style at both thicknesses, every fill pattern.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/golden.h"
#include "tests/unit/device_test_support.h"
#include "viewer/graphics/bgi_device.h"

namespace {

// A fan of 20 lines from a ring to a wider ring per style; thin ones above, thick ones below.
TEST(DeviceGolden, LineStyles) {
  bgi::BgiDevice device;
  device_test::start(device);
  const uint16_t userPattern = 0x0510;
  for (int thick = 0; thick < 2; ++thick) {
    for (int16_t style = bgi::SOLID_LINE; style <= bgi::USERBIT_LINE; ++style) {
      device.setlinestyle(style, userPattern, thick ? bgi::THICK_WIDTH : bgi::NORM_WIDTH);
      device.setcolor(static_cast<int16_t>(9 + style));
      const int cx = 64 + 128 * style, cy = 80 + 170 * thick;
      for (int k = 0; k < 20; ++k) {
        const double a = k * 3.14159265358979 / 10;
        device.line(static_cast<int16_t>(cx + std::lround(20 * std::cos(a))),
                    static_cast<int16_t>(cy + std::lround(20 * std::sin(a))),
                    static_cast<int16_t>(cx + std::lround(60 * std::cos(a))),
                    static_cast<int16_t>(cy + std::lround(60 * std::sin(a))));
      }
    }
  }
  bgi::palettetype palette;
  device.getpalette(&palette);
  EXPECT_TRUE(testing_support::matchesGolden("device_line_styles", device.framebuffer(), palette));
}

// One bar per pattern (the user pattern last), each in its own colour, on a grey ground so that
// the pattern's 0 bits show as colour 0.
TEST(DeviceGolden, FillPatterns) {
  bgi::BgiDevice device;
  device_test::start(device);
  device.setfillstyle(bgi::SOLID_FILL, 8);
  device.bar(0, 0, 639, 349);
  for (int16_t pattern = bgi::EMPTY_FILL; pattern <= bgi::USER_FILL; ++pattern) {
    const int16_t color = static_cast<int16_t>(pattern == 0 ? 15 : pattern);
    if (pattern == bgi::USER_FILL) {
      const uint8_t rows[8] = {0x18, 0x3C, 0x7E, 0xFF, 0x18, 0x18, 0x18, 0x00};
      device.setfillpattern(rows, color);
    } else {
      device.setfillstyle(pattern, color);
    }
    const int16_t x = static_cast<int16_t>(10 + 125 * (pattern % 5)),
                  y = static_cast<int16_t>(10 + 110 * (pattern / 5));
    device.bar(x, y, static_cast<int16_t>(x + 100), static_cast<int16_t>(y + 90));
  }
  bgi::palettetype palette;
  device.getpalette(&palette);
  EXPECT_TRUE(testing_support::matchesGolden("device_fill_patterns", device.framebuffer(), palette));
}

}  // namespace
