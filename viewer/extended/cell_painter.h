// Pixel work of the text window through the graphics device: cells, filled rectangles and the
// scroll, all in screen coordinates on a whole-screen viewport that a guard sets and undoes.
#pragma once

#include <cstdint>

#include "viewer/graphics/graphics_device.h"

namespace scenova {

// For its lifetime the viewport is the whole screen; the viewport and current position of
// before come back at its end.
class WholeScreen {
 public:
  explicit WholeScreen(bgi::GraphicsDevice& dev);
  ~WholeScreen();
  WholeScreen(const WholeScreen&) = delete;
  WholeScreen& operator=(const WholeScreen&) = delete;

 private:
  bgi::GraphicsDevice& dev_;
  bgi::viewporttype saved_{};
  int16_t x_ = 0, y_ = 0;
  bool changed_ = false;
};

struct PixelRect {
  int16_t left, top, right, bottom;  // inclusive, inside the screen
};

// The following assume a WholeScreen guard is in place.
void fillPixels(bgi::GraphicsDevice& dev, PixelRect r, uint8_t colour);
// Character ch of cell size `size` with its top-left dot at (x, y), dots in fg on bg.
void paintCell(bgi::GraphicsDevice& dev, int size, int16_t x, int16_t y, uint8_t ch, uint8_t fg, uint8_t bg);
// Moves the rectangle's pixels up by `by` rows and fills the rows freed at the bottom.
void scrollPixelsUp(bgi::GraphicsDevice& dev, PixelRect r, int16_t by, uint8_t fill);

}  // namespace scenova
