// Slots, changed rectangles and frame delays of the --gif animation.
#include "viewer/output/gif/gif_recorder.h"

#include <algorithm>
#include <cstring>

namespace scenova {

PixelRect changedRect(std::span<const uint8_t> was, const Rgb16& wasRgb, std::span<const uint8_t> now,
                      const Rgb16& nowRgb) {
  const bool samePalette = wasRgb == nowRgb;
  auto differs = [&](int i) { return samePalette ? was[i] != now[i] : wasRgb[was[i] & 15] != nowRgb[now[i] & 15]; };
  PixelRect rect{kFrameWidth, kFrameHeight, -1, -1};
  for (int y = 0; y < kFrameHeight; ++y) {
    const int row = y * kFrameWidth;
    if (samePalette && std::memcmp(was.data() + row, now.data() + row, kFrameWidth) == 0) continue;
    int left = 0;
    while (left < kFrameWidth && !differs(row + left)) ++left;
    if (left == kFrameWidth) continue;
    int right = kFrameWidth - 1;
    while (!differs(row + right)) --right;
    rect = {std::min(rect.left, left), std::min(rect.top, y), std::max(rect.right, right), y};
  }
  return rect.bottom < 0 ? PixelRect{} : rect;
}

void GifRecorder::take(const FrameView& screen, Screen* into) {
  into->pixels.assign(screen.pixels.begin(), screen.pixels.end());
  into->rgb = screen.rgb;
}

bool GifRecorder::start(const std::string& path, const FrameView& screen, std::string* error) {
  if (!file_.open(path, size_, screen.rgb, error)) return false;
  take(screen, &shown_);
  latest_ = shown_;
  latestSlot_ = 0;
  const PixelRect whole{0, 0, size_.width - 1, size_.height - 1};
  pending_ = {whole, scalePicture(screen.pixels, size_), screen.rgb, 0};
  return true;
}

void GifRecorder::screenAt(const FrameView& screen, int64_t slot) {
  if (slot > latestSlot_) commit(latestSlot_);
  take(screen, &latest_);
  latestSlot_ = std::max(latestSlot_, slot);
}

void GifRecorder::commit(int64_t slot) {
  const PixelRect changed = changedRect(shown_.pixels, shown_.rgb, latest_.pixels, latest_.rgb);
  if (changed.empty()) return;
  slot = std::max(slot, pending_.slot + 1);  // every frame gets a slot of its own
  writePending((slot - pending_.slot) * kSlotCs);
  const PixelRect area = outputRectOf(changed, size_);
  const std::span<const uint8_t, kFrameWidth * kFrameHeight> pixels(latest_.pixels.data(), kFrameWidth * kFrameHeight);
  pending_ = {area, scalePart(pixels, size_, area), latest_.rgb, slot};
  shown_ = latest_;
}

void GifRecorder::writePending(int64_t delayCs) {
  if (failed_) return;
  if (!file_.frame(pending_.area, std::move(pending_.part), pending_.rgb,
                   static_cast<int>(std::min<int64_t>(delayCs, 65535)), &error_))
    failed_ = true;
}

bool GifRecorder::finish(const FrameView& screen, int64_t slot, std::string* error) {
  screenAt(screen, slot);
  commit(latestSlot_);
  writePending((latestSlot_ - pending_.slot) * kSlotCs + kFinalHoldCs);
  std::string closeError;
  const bool closed = file_.close(&closeError);
  if (!failed_ && !closed) {
    failed_ = true;
    error_ = closeError;
  }
  if (failed_ && error != nullptr) *error = error_;
  return !failed_;
}

}  // namespace scenova
