// The text window's pixels as the program draws them. Rows not yet scrolled are drawn straight
// onto the screen (where they stood before the run's scrolls); the lines scrolled in live in the
// window's ScrolledLines, each as pixels up to its last drawn cell and one colour after it, so a
// line feed costs a few bytes. settle() moves the screen's rows once and writes those lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "viewer/extended/cell_painter.h"
#include "viewer/extended/text_window.h"
#include "viewer/extended/text_window_pixels.h"
#include "viewer/graphics/graphics_device.h"

namespace scenova {

class WindowRowPixels final : public TextWindowPixels {
 public:
  // The window's place and cell size must stay as they are for the object's lifetime.
  WindowRowPixels(bgi::GraphicsDevice& dev, TextWindow& win);

  void paint(int16_t column, int16_t row, uint8_t ch, uint8_t fg, uint8_t bg) override;
  void fill(int16_t c0, int16_t r0, int16_t c1, int16_t r1, uint8_t colour) override;
  void scroll(int16_t lines, uint8_t colour) override;
  void settle() override;

 private:
  bool onScreen(int16_t row) const { return row < rows_ - lines_.count; }
  int screenY(int16_t row) const { return top_ + (row + lines_.count) * cellHeight_; }
  int slotOf(int16_t row) const;  // the ring index of a scrolled-in row
  std::span<uint8_t> slotPixels(int slot) {
    return std::span<uint8_t>(lines_.pixels).subspan(static_cast<std::size_t>(slot) * lineBytes_, lineBytes_);
  }
  void reach(int slot, int x);  // the slot's pixels made real up to x
  void fillLine(int slot, int x0, int x1, uint8_t colour);

  bgi::GraphicsDevice& dev_;
  ScrolledLines& lines_;
  CellPainter painter_;
  int cellWidth_, cellHeight_;
  int left_, top_;  // the window's top-left pixel
  int width_;       // pixels
  std::size_t lineBytes_;
  int16_t columns_, rows_;
};

}  // namespace scenova
