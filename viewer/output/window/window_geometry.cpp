// The window's first size and place.
#include "viewer/output/window/window_geometry.h"

#include <algorithm>

namespace scenova {

namespace {

constexpr int kAspectWidth = 4, kAspectHeight = 3;
constexpr int kBaseWidth = 640, kBaseHeight = 480;
constexpr int kRoomyScreenHeight = 800;  // from here the default is one and a half times

}  // namespace

WindowBox initialWindowBox(std::optional<int> scale, const WindowBox& usable, int screenHeight) {
  int width = kBaseWidth * 3 / 2, height = kBaseHeight * 3 / 2;
  if (scale || screenHeight < kRoomyScreenHeight) {
    width = kBaseWidth * scale.value_or(1);
    height = kBaseHeight * scale.value_or(1);
  }
  if (usable.width > 0 && usable.height > 0 && (width > usable.width || height > usable.height)) {
    width = std::min(usable.width, usable.height * kAspectWidth / kAspectHeight);
    height = width * kAspectHeight / kAspectWidth;
  }
  return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width, height};
}

}  // namespace scenova
