// One pixel row at a time for the scroll, so that every image block stays far below the
// library's 64 KB limit whatever the window's size.
#include "viewer/extended/cell_painter.h"

#include <vector>

#include "viewer/extended/cell_font.h"

namespace scenova {

WholeScreen::WholeScreen(bgi::GraphicsDevice& dev) : dev_(dev) {
  dev.getviewsettings(&saved_);
  x_ = dev.getx();
  y_ = dev.gety();
  changed_ = saved_.left != 0 || saved_.top != 0 || saved_.right != bgi::kMaxX || saved_.bottom != bgi::kMaxY ||
             saved_.clip == 0;
  if (changed_) dev.setviewport(0, 0, bgi::kMaxX, bgi::kMaxY, 1);
}

WholeScreen::~WholeScreen() {
  if (!changed_) return;
  dev_.setviewport(saved_.left, saved_.top, saved_.right, saved_.bottom, saved_.clip);
  dev_.moveto(x_, y_);
}

// The first row pixel by pixel, the others copied from it as an image block: a whole-screen clear
// costs one row of pixel calls, not 224,000.
void fillPixels(bgi::GraphicsDevice& dev, PixelRect r, uint8_t colour) {
  if (r.bottom < r.top || r.right < r.left) return;
  for (int16_t x = r.left; x <= r.right; ++x) dev.putpixel(x, r.top, colour);
  if (r.bottom == r.top) return;
  std::vector<uint8_t> row(dev.imagesize(r.left, r.top, r.right, r.top));
  dev.getimage(r.left, r.top, r.right, r.top, row);
  for (int16_t y = static_cast<int16_t>(r.top + 1); y <= r.bottom; ++y) dev.putimage(r.left, y, row, bgi::OP_COPY);
}

void paintCell(bgi::GraphicsDevice& dev, int size, int16_t x, int16_t y, uint8_t ch, uint8_t fg, uint8_t bg) {
  const CellSize cell = kCellSizes[static_cast<std::size_t>(size)];
  for (int16_t dy = 0; dy < cell.height && y + dy <= bgi::kMaxY; ++dy) {
    for (int16_t dx = 0; dx < cell.width && x + dx <= bgi::kMaxX; ++dx) {
      dev.putpixel(static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy), cellDot(size, ch, dx, dy) ? fg : bg);
    }
  }
}

void scrollPixelsUp(bgi::GraphicsDevice& dev, PixelRect r, int16_t by, uint8_t fill) {
  if (by <= 0) return;
  const int16_t height = static_cast<int16_t>(r.bottom - r.top + 1);
  if (by < height) {
    std::vector<uint8_t> block(dev.imagesize(r.left, 0, r.right, 0));
    for (int16_t y = r.top; y + by <= r.bottom; ++y) {
      dev.getimage(r.left, static_cast<int16_t>(y + by), r.right, static_cast<int16_t>(y + by), block);
      dev.putimage(r.left, y, block, bgi::OP_COPY);
    }
  }
  const int16_t freed = by < height ? by : height;
  fillPixels(dev, {r.left, static_cast<int16_t>(r.bottom - freed + 1), r.right, r.bottom}, fill);
}

}  // namespace scenova
