// Everything in screen coordinates on a whole-screen viewport, one pixel or one row at a time.
#include "tests/support/plain_text_pixels.h"

#include <algorithm>
#include <vector>

#include "viewer/extended/cell_font.h"
#include "viewer/extended/cell_painter.h"

namespace testing_support {

namespace {

using scenova::CellSize;
using scenova::kCellSizes;

struct PixelRect {
  int16_t left, top, right, bottom;  // inclusive, inside the screen
};

// Cells (c0, r0)-(c1, r1) of the window as screen pixels, cut at the screen's edge.
PixelRect cellPixels(const scenova::TextWindow& win, int16_t c0, int16_t r0, int16_t c1, int16_t r1) {
  const CellSize cell = kCellSizes[win.size];
  const auto px = [](int v) { return static_cast<int16_t>(std::clamp(v, 0, static_cast<int>(bgi::kMaxX))); };
  const auto py = [](int v) { return static_cast<int16_t>(std::clamp(v, 0, static_cast<int>(bgi::kMaxY))); };
  return {px((win.left + c0) * cell.width), py((win.top + r0) * cell.height), px((win.left + c1 + 1) * cell.width - 1),
          py((win.top + r1 + 1) * cell.height - 1)};
}

void fillPixels(bgi::GraphicsDevice& dev, PixelRect r, uint8_t colour) {
  for (int16_t y = r.top; y <= r.bottom; ++y)
    for (int16_t x = r.left; x <= r.right; ++x) dev.putpixel(x, y, colour);
}

}  // namespace

void PlainTextPixels::paint(int16_t column, int16_t row, uint8_t ch, uint8_t fg, uint8_t bg) {
  const PixelRect at = cellPixels(win_, column, row, column, row);
  const CellSize cell = kCellSizes[win_.size];
  scenova::WholeScreen screen(dev_);
  // at was clamped but its size was not, so these bounds stop a cell that is partly off screen at
  // the screen's edge.
  for (int16_t dy = 0; dy < cell.height && at.top + dy <= bgi::kMaxY; ++dy) {
    for (int16_t dx = 0; dx < cell.width && at.left + dx <= bgi::kMaxX; ++dx) {
      dev_.putpixel(static_cast<int16_t>(at.left + dx), static_cast<int16_t>(at.top + dy),
                    scenova::cellDot(win_.size, ch, dx, dy) ? fg : bg);
    }
  }
}

void PlainTextPixels::fill(int16_t c0, int16_t r0, int16_t c1, int16_t r1, uint8_t colour) {
  scenova::WholeScreen screen(dev_);
  fillPixels(dev_, cellPixels(win_, c0, r0, c1, r1), colour);
}

void PlainTextPixels::scroll(int16_t lines, uint8_t colour) {
  scenova::WholeScreen screen(dev_);
  const PixelRect r =
      cellPixels(win_, 0, 0, static_cast<int16_t>(win_.columns() - 1), static_cast<int16_t>(win_.rows() - 1));
  const int16_t by = static_cast<int16_t>(std::min<int>(lines, win_.rows()) * kCellSizes[win_.size].height);
  // The buffer holds exactly one pixel row of the window's width.
  std::vector<uint8_t> block(dev_.imagesize(r.left, 0, r.right, 0));
  for (int16_t y = r.top; y + by <= r.bottom; ++y) {
    dev_.getimage(r.left, static_cast<int16_t>(y + by), r.right, static_cast<int16_t>(y + by), block);
    dev_.putimage(r.left, y, block, bgi::OP_COPY);
  }
  // When by covers the whole window, no row is copied and the max keeps the fill from starting
  // above r.top.
  const auto freedTop = static_cast<int16_t>(std::max<int>(r.top, r.bottom - by + 1));
  fillPixels(dev_, {r.left, freedTop, r.right, r.bottom}, colour);
}

}  // namespace testing_support
