// Nearest-neighbour scaling of the screen, with a column table built once per picture.
#include "viewer/output/scale/scaled_picture.h"

#include <algorithm>

namespace scenova {

namespace {

// The first and last output positions whose source lies in [first, last].
std::pair<int, int> outputSpan(int first, int last, int outSize, int screenSize) {
  const int64_t from = (static_cast<int64_t>(first) * outSize + screenSize - 1) / screenSize;
  const int64_t to = (static_cast<int64_t>(last + 1) * outSize - 1) / screenSize;
  return {static_cast<int>(from), static_cast<int>(std::min<int64_t>(to, outSize - 1))};
}

}  // namespace

PictureSize exportSize(int scale, bool aspect) {
  scale = std::clamp(scale, 1, kMaxScale);
  return {kFrameWidth * scale, (aspect ? kAspectHeight : kFrameHeight) * scale};
}

PixelRect outputRectOf(const PixelRect& screenRect, PictureSize size) {
  if (screenRect.empty()) return {};
  const auto [left, right] = outputSpan(screenRect.left, screenRect.right, size.width, kFrameWidth);
  const auto [top, bottom] = outputSpan(screenRect.top, screenRect.bottom, size.height, kFrameHeight);
  return {left, top, right, bottom};
}

IndexPicture scalePart(std::span<const uint8_t, kFrameWidth * kFrameHeight> screen, PictureSize size,
                       const PixelRect& area) {
  IndexPicture part;
  if (area.empty()) return part;
  part.width = area.width();
  part.height = area.height();
  part.pixels.resize(static_cast<size_t>(part.width) * static_cast<size_t>(part.height));
  std::vector<int> columns(static_cast<size_t>(part.width));
  for (int x = 0; x < part.width; ++x)
    columns[static_cast<size_t>(x)] = sourceOf(area.left + x, size.width, kFrameWidth);
  uint8_t* out = part.pixels.data();
  for (int y = 0; y < part.height; ++y) {
    const uint8_t* row = screen.data() + sourceOf(area.top + y, size.height, kFrameHeight) * kFrameWidth;
    for (const int column : columns) *out++ = row[column];
  }
  return part;
}

IndexPicture scalePicture(std::span<const uint8_t, kFrameWidth * kFrameHeight> screen, PictureSize size) {
  return scalePart(screen, size, {0, 0, size.width - 1, size.height - 1});
}

}  // namespace scenova
