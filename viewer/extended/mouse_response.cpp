// The region search and the inversion, bounded by the screen whatever the region's corners.
#include "viewer/extended/mouse_response.h"

#include <algorithm>

#include "viewer/extended/cell_painter.h"
#include "viewer/extended/extended_state.h"

namespace scenova {

// Corners are ordered with min/max, so swapped corners still work, and edges count as inside. When
// regions overlap, the earliest defined wins.
const MouseRegion* regionAt(const ExtendedState& state, int16_t x, int16_t y) {
  for (const MouseRegion& r : state.mouseRegions) {
    if (x >= std::min(r.left, r.right) && x <= std::max(r.left, r.right) && y >= std::min(r.top, r.bottom) &&
        y <= std::max(r.top, r.bottom)) {
      return &r;
    }
  }
  return nullptr;
}

void invertRegion(bgi::GraphicsDevice& dev, const MouseRegion& r) {
  // Clamping to the screen means a region lying wholly off-screen gives left > right or top >
  // bottom, and the loops then do nothing.
  const int16_t left = std::max<int16_t>(0, std::min(r.left, r.right));
  const int16_t right = std::min<int16_t>(bgi::kMaxX, std::max(r.left, r.right));
  const int16_t top = std::max<int16_t>(0, std::min(r.top, r.bottom));
  const int16_t bottom = std::min<int16_t>(bgi::kMaxY, std::max(r.top, r.bottom));
  // The guard makes the coordinates screen coordinates whatever the viewport is, and restores the
  // viewport when the function returns.
  WholeScreen screen(dev);
  for (int16_t y = top; y <= bottom; ++y) {
    for (int16_t x = left; x <= right; ++x) dev.putpixel(x, y, static_cast<int16_t>(15 - dev.getpixel(x, y)));
  }
}

void MouseAnswer::press(bgi::GraphicsDevice& dev, const ExtendedState& state, int16_t x, int16_t y) {
  release(dev);  // a press without its release (the window missed it) lets the last one go
  held_ = regionAt(state, x, y);
  // inverted_ records whether this press inverted the region, so release undoes it exactly once.
  inverted_ = held_ != nullptr && held_->invert;
  if (inverted_) invertRegion(dev, *held_);
}

const std::string* MouseAnswer::release(bgi::GraphicsDevice& dev) {
  const MouseRegion* region = held_;
  // A second inversion restores the pixels, since 15 - (15 - c) is c.
  if (inverted_) invertRegion(dev, *region);
  held_ = nullptr;
  inverted_ = false;
  // The pointer points into the region list, so it stays valid only while mouseRegions is
  // unchanged.
  return region != nullptr ? &region->text : nullptr;
}

}  // namespace scenova
