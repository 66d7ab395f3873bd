// Nearest-neighbour scaling of the screen, with a column table built once per picture.
#include "viewer/output/scale/scaled_picture.h"

#include <algorithm>
#include <cstring>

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
  scalePartInto(screen, size, area, &part);
  return part;
}

// An output row that shows the same screen row as the one above it is a copy of that row; at the
// screen's own width a row is a copy of the screen's.
void scalePartInto(std::span<const uint8_t, kFrameWidth * kFrameHeight> screen, PictureSize size, const PixelRect& area,
                   IndexPicture* part) {
  if (area.empty()) {
    part->width = part->height = 0;
    part->pixels.clear();
    return;
  }
  part->width = area.width();
  part->height = area.height();
  const auto width = static_cast<size_t>(part->width);
  part->pixels.resize(width * static_cast<size_t>(part->height));
  std::vector<int> columns;
  if (size.width != kFrameWidth) {
    columns.resize(width);
    for (size_t x = 0; x < width; ++x) columns[x] = sourceOf(area.left + static_cast<int>(x), size.width, kFrameWidth);
  }
  uint8_t* out = part->pixels.data();
  int shown = -1;  // the screen row the output row above shows
  for (int y = 0; y < part->height; ++y, out += width) {
    const int source = sourceOf(area.top + y, size.height, kFrameHeight);
    const uint8_t* row = screen.data() + static_cast<size_t>(source) * kFrameWidth;
    if (source == shown) {
      std::memcpy(out, out - width, width);
    } else if (columns.empty()) {
      std::memcpy(out, row + area.left, width);
    } else {
      for (size_t x = 0; x < width; ++x) out[x] = row[columns[x]];
    }
    shown = source;
  }
}

IndexPicture scalePicture(std::span<const uint8_t, kFrameWidth * kFrameHeight> screen, PictureSize size) {
  return scalePart(screen, size, {0, 0, size.width - 1, size.height - 1});
}

}  // namespace scenova
