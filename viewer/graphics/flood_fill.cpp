// Border flood fill with the current fill pattern and colour.
//
// The region is found first on the untouched screen, then painted: a run is a maximal stretch of
// one row without the border colour, inside the clip rectangle. Each run is listed once (marked by
// its left end), so the work is bounded by the screen whatever the pattern paints, and the fill
// always ends. Runs wait in an explicit list, never on the call stack.
#include <cstring>
#include <vector>

#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/fill_rows.h"

namespace bgi {
namespace {

struct Run {
  int y, left, right;
};

class RegionFinder {
 public:
  RegionFinder(const Framebuffer& screen, const ClipRect& clip, uint8_t border)
      : screen_(screen), clip_(clip), border_(border),
        listed_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, false) {}

  // All runs connected to the seed, which must be inside the clip and not the border colour.
  const std::vector<Run>& find(int x, int y) {
    list(runAt(x, y));
    for (std::size_t next = 0; next < runs_.size(); ++next) {
      const Run r = runs_[next];
      // The clip's outermost columns never lead into the rows above and below (as the classic
      // library did: a gap in a border at the screen's side edge lets no fill through).
      const int from = std::max(r.left, clip_.left + 1), to = std::min(r.right, clip_.right - 1);
      if (r.y > clip_.top) scanRow(r.y - 1, from, to);
      if (r.y < clip_.bottom) scanRow(r.y + 1, from, to);
    }
    return runs_;
  }

 private:
  const uint8_t* row(int y) const { return screen_.pixels.data() + static_cast<std::size_t>(y) * kScreenWidth; }

  // The run through (x, y), which is not the border colour; searches leftwards only when asked.
  Run runAt(int x, int y, bool searchLeft = true) const {
    const uint8_t* p = row(y);
    int left = x, right = x;
    while (searchLeft && left > clip_.left && p[left - 1] != border_) --left;
    const void* stop = std::memchr(p + x, border_, static_cast<std::size_t>(clip_.right - x + 1));
    right = stop ? static_cast<int>(static_cast<const uint8_t*>(stop) - p) - 1 : clip_.right;
    return {y, left, right};
  }

  void list(const Run& r) {
    const auto index = static_cast<std::size_t>(r.y) * kScreenWidth + r.left;
    if (listed_[index]) return;
    listed_[index] = true;
    runs_.push_back(r);
  }

  // Lists every run of row y that touches columns from..to.
  void scanRow(int y, int from, int to) {
    const uint8_t* p = row(y);
    int x = from;
    while (x <= to) {
      if (p[x] == border_) {
        ++x;
        continue;
      }
      const Run r = runAt(x, y, x == from);  // past the first, a run starts after a border pixel
      list(r);
      x = r.right + 2;  // r.right + 1 is the border colour or outside the clip
    }
  }

  const Framebuffer& screen_;
  ClipRect clip_;
  uint8_t border_;
  std::vector<bool> listed_;  // by a run's left end
  std::vector<Run> runs_;
};

}  // namespace

// A seed outside the clip or on the border colour fills nothing.
void BgiDevice::floodfill(int16_t x, int16_t y, int16_t border) {
  const ClipRect clip = clipRect();
  const int ax = absX(x), ay = absY(y);
  const auto borderColor = static_cast<uint8_t>(border & 0x0F);
  if (clip.empty() || !clip.contains(ax, ay) || screen_.at(ax, ay) == borderColor) return;
  RegionFinder finder(screen_, clip, borderColor);
  const PatternRows rows(state_);
  for (const Run& r : finder.find(ax, ay)) rows.fill(screen_, r.y, r.left, r.right);
}

}  // namespace bgi
