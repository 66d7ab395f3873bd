// Slots, changed rectangles and frame delays of the --gif animation.
#include "viewer/output/gif/gif_recorder.h"

#include <algorithm>
#include <cstring>

namespace scenova {

namespace {

constexpr PixelRect kWhole{0, 0, kFrameWidth - 1, kFrameHeight - 1};

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Rows top..bottom, columns left..right of one screen over the other's.
void copyPart(std::span<const uint8_t> from, std::vector<uint8_t>& to, const PixelRect& part) {
  for (int y = part.top; y <= part.bottom; ++y) {
    const auto at = static_cast<std::ptrdiff_t>(y) * kFrameWidth + part.left;
    std::memcpy(to.data() + at, from.data() + at, static_cast<size_t>(part.width()));
  }
}

}  // namespace

PixelRect changedRect(std::span<const uint8_t> was, const Rgb16& wasRgb, std::span<const uint8_t> now,
                      const Rgb16& nowRgb, const PixelRect& within) {
  const bool samePalette = wasRgb == nowRgb;
  auto differs = [&](int at) {
    const auto i = static_cast<std::size_t>(at);  // a pixel within the frame
    return samePalette ? was[i] != now[i] : wasRgb[was[i] & 15u] != nowRgb[now[i] & 15u];
  };
  PixelRect rect{kFrameWidth, kFrameHeight, -1, -1};
  for (int y = within.top; y <= within.bottom; ++y) {
    const int row = y * kFrameWidth;
    if (samePalette && std::memcmp(was.data() + row + within.left, now.data() + row + within.left,
                                   static_cast<size_t>(within.width())) == 0)
      continue;
    int left = within.left;
    while (left <= within.right && !differs(row + left)) ++left;
    if (left > within.right) continue;
    int right = within.right;
    while (!differs(row + right)) --right;
    rect = {std::min(rect.left, left), std::min(rect.top, y), std::max(rect.right, right), y};
  }
  return rect.bottom < 0 ? PixelRect{} : rect;
}

// The first screen handed over is copied whole: the device may show anything then. After it only
// the rectangle the frame says changed.
void GifRecorder::take(const FrameView& screen) {
  const PixelRect part =
      latestKnown_ ? PixelRect{screen.changed.left, screen.changed.top, screen.changed.right, screen.changed.bottom}
                   : kWhole;
  latestKnown_ = true;
  if (part.empty()) return;  // then neither pixels nor palette changed
  latestRgb_ = screen.rgb;
  copyPart(screen.pixels, memory_.latest, part);
  unsettled_ = unite(unsettled_, part);
}

bool GifRecorder::start(const std::string& path, const FrameView& screen, std::string* error) {
  if (!file_.open(path, size_, screen.rgb, error)) return false;
  memory_.shown.assign(screen.pixels.begin(), screen.pixels.end());
  memory_.latest.assign(screen.pixels.begin(), screen.pixels.end());
  shownRgb_ = latestRgb_ = screen.rgb;
  unsettled_ = {};
  latestKnown_ = false;
  latestSlot_ = 0;
  const PixelRect whole{0, 0, size_.width - 1, size_.height - 1};
  scalePartInto(screen.pixels, size_, whole, &memory_.part);
  pending_ = {whole, screen.rgb, 0};
  frames_ = 1;
  return true;
}

void GifRecorder::nextScreen(const FrameView& screen, int64_t slot) {
  if (slot > latestSlot_) commit(latestSlot_, false);
  take(screen);
  latestSlot_ = std::max(latestSlot_, slot);
}

void GifRecorder::commit(int64_t slot, bool last) {
  const bool samePalette = shownRgb_ == latestRgb_;
  if (samePalette && unsettled_.empty()) return;        // most slots: nothing drawn
  slot = std::max(slot, pending_.slot + 1);             // every frame gets a slot of its own
  if (!last && !budget_.allows(slot, frames_)) return;  // left for the next frame made, unlooked at
  // Under another palette an unchanged index may show another colour: the whole screen is looked at.
  const PixelRect changed =
      changedRect(memory_.shown, shownRgb_, memory_.latest, latestRgb_, samePalette ? unsettled_ : kWhole);
  if (changed.empty()) {
    if (samePalette) unsettled_ = {};  // drawn over with the same indices
    return;
  }
  writePending((slot - pending_.slot) * kSlotCs);
  const PixelRect area = outputRectOf(changed, size_);
  const std::span<const uint8_t, kFrameWidth * kFrameHeight> pixels(memory_.latest.data(), kFrameWidth * kFrameHeight);
  scalePartInto(pixels, size_, area, &memory_.part);
  pending_ = {area, latestRgb_, slot};
  ++frames_;
  copyPart(memory_.latest, memory_.shown, unsettled_);
  shownRgb_ = latestRgb_;
  unsettled_ = {};
}

void GifRecorder::writePending(int64_t delayCs) {
  if (failed_) return;
  if (!file_.frame(pending_.area, memory_.part, pending_.rgb, static_cast<int>(std::min<int64_t>(delayCs, 65535)),
                   &error_))
    failed_ = true;
}

bool GifRecorder::finish(const FrameView& screen, int64_t slot, std::string* error) {
  screenAt(screen, slot);
  commit(latestSlot_, true);
  writePending((latestSlot_ - pending_.slot) * kSlotCs + kFinalHoldCs);
  if (!failed_ && !file_.close(&error_)) failed_ = true;  // a file with a failed write is dropped unnamed
  if (failed_ && error != nullptr) *error = error_;
  return !failed_;
}

}  // namespace scenova
