// How the extended mode answers the mouse in the window: which region a point falls in, and the
// inversion shown while the button is held over it. Nothing is ever sent anywhere.
#pragma once

#include <cstdint>
#include <string>

#include "viewer/graphics/graphics_device.h"

namespace scenova {

struct ExtendedState;
struct MouseRegion;

// The region under screen point (x, y): the first defined that holds it, or nullptr.
const MouseRegion* regionAt(const ExtendedState& state, int16_t x, int16_t y);

// Inverts the region's pixels on the screen (colour c becomes 15 - c); twice restores them.
void invertRegion(bgi::GraphicsDevice& dev, const MouseRegion& region);

// The mouse button at the wait after a file. The regions must stay as they are meanwhile.
class MouseAnswer {
 public:
  // Over a region: it is held, and inverted while held when its flag says so.
  void press(bgi::GraphicsDevice& dev, const ExtendedState& state, int16_t x, int16_t y);
  // The held region's inversion undone; its text, or nullptr when no region was held.
  const std::string* release(bgi::GraphicsDevice& dev);

 private:
  const MouseRegion* held_ = nullptr;
  bool inverted_ = false;
};

}  // namespace scenova
