// The text window's pixels drawn the plain way, as the program once drew them: every dot a
// putpixel, each scroll the window's rows copied one by one as image blocks. Slow, but plainly
// right; the tests draw random text both ways and compare the screens.
#pragma once

#include "viewer/extended/text_window.h"
#include "viewer/extended/text_window_pixels.h"
#include "viewer/graphics/graphics_device.h"

namespace testing_support {

class PlainTextPixels final : public scenova::TextWindowPixels {
 public:
  PlainTextPixels(bgi::GraphicsDevice& dev, const scenova::TextWindow& win) : dev_(dev), win_(win) {}

  void paint(int16_t column, int16_t row, uint8_t ch, uint8_t fg, uint8_t bg) override;
  void fill(int16_t c0, int16_t r0, int16_t c1, int16_t r1, uint8_t colour) override;
  void scroll(int16_t lines, uint8_t colour) override;
  void settle() override {}

 private:
  bgi::GraphicsDevice& dev_;
  const scenova::TextWindow& win_;
};

}  // namespace testing_support
