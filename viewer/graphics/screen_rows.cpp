// Whole rows of pixels for the text window: its scroll moves them in place and its cells and
// blank lines are written straight in, without the image blocks of getimage and putimage.
#include <algorithm>
#include <cstring>

#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/pixel_word.h"

namespace bgi {

namespace {

// The rectangle cut to the screen (empty when nothing of it is on it).
ClipRect onScreen(int left, int top, int right, int bottom) {
  return ClipRect{std::max(left, 0), std::max(top, 0), std::min(right, static_cast<int>(kMaxX)),
                  std::min(bottom, static_cast<int>(kMaxY))};
}

}  // namespace

void BgiDevice::moveScreenRowsUp(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t by) {
  const ClipRect r = onScreen(left, top, right, bottom);
  if (r.empty() || by <= 0) return;
  changed_.add(r.left, r.top, r.right, r.bottom);
  const auto width = static_cast<std::size_t>(r.right - r.left + 1);
  for (int y = r.top; y + by <= r.bottom; ++y) std::memcpy(&screen_.at(r.left, y), &screen_.at(r.left, y + by), width);
}

void BgiDevice::writeScreenPixels(int16_t left, int16_t top, int16_t width, int16_t height,
                                  std::span<const uint8_t> pixels, std::size_t stride) {
  const ClipRect r = onScreen(left, top, left + width - 1, top + height - 1);
  if (r.empty()) return;
  changed_.add(r.left, r.top, r.right, r.bottom);
  const int n = r.right - r.left + 1;
  for (int y = r.top; y <= r.bottom; ++y) {
    const std::size_t from = static_cast<std::size_t>(y - top) * stride + static_cast<std::size_t>(r.left - left);
    if (from + static_cast<std::size_t>(n) > pixels.size()) return;
    const uint8_t* src = pixels.data() + from;
    uint8_t* dst = &screen_.at(r.left, y);
    int x = 0;
    for (; x + 8 <= n; x += 8) storePixelWord(dst + x, loadPixelWord(src + x) & kLowNibbles);
    for (; x < n; ++x) dst[x] = src[x] & 0x0F;
  }
}

void BgiDevice::fillScreenPixels(int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t colour) {
  const ClipRect r = onScreen(left, top, right, bottom);
  if (r.empty()) return;
  changed_.add(r.left, r.top, r.right, r.bottom);
  const auto width = static_cast<std::size_t>(r.right - r.left + 1);
  for (int y = r.top; y <= r.bottom; ++y) std::memset(&screen_.at(r.left, y), colour & 0x0F, width);
}

}  // namespace bgi
