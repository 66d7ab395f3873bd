// Pixel work of the text window and the mouse regions: a guard that draws on the whole screen
// through the graphics device, and a character cell made as colour indices in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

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

// Characters of one cell size as colour indices in memory, a face row at a time.
class CellPainter {
 public:
  explicit CellPainter(int size);  // a size out of range paints nothing
  int width() const { return width_; }
  int height() const { return height_; }
  // Character ch, dots in fg on bg (colours 0-15): the cell's rows from the start of out, `stride`
  // bytes apart. Nothing is painted when out is too short for them.
  void paint(std::span<uint8_t> out, std::size_t stride, uint8_t ch, uint8_t fg, uint8_t bg) const;

 private:
  int width_ = 0, height_ = 0;  // 0: no size
};

}  // namespace scenova
