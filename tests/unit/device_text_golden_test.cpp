// Golden pictures of text: every font at a few sizes, both directions, and the bitmap font's
// whole character set.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/golden.h"
#include "tests/unit/device_text_support.h"

namespace {

// Copies the device's current palette out through getpalette, so that each golden comparison gets
// the colours the framebuffer's pixel values index.
bgi::palettetype paletteOf(const bgi::BgiDevice& device) {
  bgi::palettetype palette;
  device.getpalette(&palette);
  return palette;
}

// Fonts 1-5 and 6-10 in two pictures, each font in a band 70 pixels high.
TEST(DeviceTextGolden, StrokedFontsHorizontal) {
  // Each pass fills its own picture, named by its first and last font: 1 gives
  // device_text_stroked_1_to_5.
  for (int16_t firstFont : {1, 6}) {
    bgi::BgiDevice device;
    device_text_test::start(device);
    for (int16_t font = firstFont; font < firstFont + 5; ++font) {
      // Each font gets a band 70 pixels tall: font 8 in the second picture starts at (8 - 6) * 70
      // = 140.
      const auto y = static_cast<int16_t>((font - firstFont) * 70);
      // Fonts 1-10 draw in colours 6-15, so each band's ink can be told apart in the picture.
      device.setcolor(static_cast<int16_t>(font + 5));
      device.settextstyle(font, bgi::HORIZ_DIR, 1);
      device.outtextxy(2, y, "Quick fox 0369 &$?");
      device.settextstyle(font, bgi::HORIZ_DIR, 2);
      // The size-2 line sits 24 pixels under the band top and shows the descenders and braces.
      device.outtextxy(2, static_cast<int16_t>(y + 24), "gpqy{}");
      device.settextstyle(font, bgi::HORIZ_DIR, 4);
      device.outtextxy(200, y, "Jumpy Wizard");
    }
    const std::string name =
        "device_text_stroked_" + std::to_string(firstFont) + "_to_" + std::to_string(firstFont + 4);
    EXPECT_TRUE(testing_support::matchesGolden(name, device.framebuffer(), paletteOf(device)));
  }
}

TEST(DeviceTextGolden, AllFontsVertical) {
  bgi::BgiDevice device;
  device_text_test::start(device);
  // The loop includes font 0, the bitmap font, beside every stroked one, in columns 54 pixels
  // apart.
  for (int16_t font = 0; font <= bgi::kStrokedFontCount; ++font) {
    device.setcolor(static_cast<int16_t>(font + 4));
    device.settextstyle(font, bgi::VERT_DIR, 2);
    device.outtextxy(static_cast<int16_t>(36 + font * 54), 4, "Up, Ag 42!");
  }
  device.setcolor(15);
  device.settextstyle(bgi::DEFAULT_FONT, bgi::VERT_DIR, 1);
  device.outtextxy(636, 10, "\xDA\xC4\xBF bitmap size 1");
  EXPECT_TRUE(testing_support::matchesGolden("device_text_vertical", device.framebuffer(), paletteOf(device)));
}

TEST(DeviceTextGolden, BitmapCharacterSetSizesAndJustification) {
  bgi::BgiDevice device;
  device_text_test::start(device);
  // The 256 characters in a 16 x 16 table, each on its own.
  for (int c = 0; c < 256; ++c) {
    // The colour cycles through 1-15 and never takes 0.
    device.setcolor(static_cast<int16_t>(c % 15 + 1));
    // Cells are 10 pixels apart, 16 to a row: character 65 lands at (14, 44).
    device.outtextxy(static_cast<int16_t>(4 + (c % 16) * 10), static_cast<int16_t>(4 + (c / 16) * 10),
                     std::string(1, static_cast<char>(c)));
  }
  device.setcolor(15);
  for (int16_t size = 1; size <= 4; ++size) {
    device.settextstyle(0, bgi::HORIZ_DIR, size);
    // Rows for sizes 1-4 start at 4, 22, 58 and 112, leaving room for the growing size.
    device.outtextxy(180, static_cast<int16_t>(4 + (size - 1) * size * 9), "Size\xB0\xB1\xB2");
  }
  device.settextstyle(0, bgi::HORIZ_DIR, 1);
  device.setcolor(14);
  // Each justification around a point marked in red.
  for (int16_t h = 0; h < 3; ++h) {
    for (int16_t v = 0; v < 3; ++v) {
      // The nine pairs take rows 16 apart, from 190 down to 318.
      const auto y = static_cast<int16_t>(190 + (h * 3 + v) * 16);
      device.settextjustify(h, v);
      device.outtextxy(540, y, "Justified");
      // The marker is set after the text so it stays visible over any ink at the point.
      device.putpixel(540, y, 12);
    }
  }
  // Resets the justification, because the loop leaves it at the last pair (2, 2).
  device.settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  device.setviewport(180, 240, 400, 345, 1);
  device.settextstyle(0, bgi::HORIZ_DIR, 10);
  // The 80-pixel cells start at -20, 60, 140 and 220 in a viewport 220 wide, so only "l" and "i"
  // fit whole.
  device.outtextxy(-20, 10, "Clip");  // C sticks out left, p out right: neither drawn
  EXPECT_TRUE(testing_support::matchesGolden("device_text_bitmap", device.framebuffer(), paletteOf(device)));
}

}  // namespace
