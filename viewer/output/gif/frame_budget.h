// The bound on the frames of one GIF, and which slots may have one when a drawing would make more:
// half the frames may come whenever the drawing changes, the other half are released evenly over
// the slots the file's size lets the drawing last, so that the whole length keeps frames. The
// file's last frame is always kept.
#pragma once

#include <algorithm>
#include <cstdint>

namespace scenova {

inline constexpr int kMaxGifFrames = 3000;

class FrameBudget {
 public:
  // lastSlot: the slot the drawing should end in (from the file's size); 0 when not known, and then
  // frames come as they change until one short of the bound.
  explicit FrameBudget(int64_t lastSlot, int maxFrames = kMaxGifFrames) : lastSlot_(lastSlot), max_(maxFrames) {}

  // Whether slot may have a frame of its own when `made` frames (the first one included) exist;
  // one is always kept back for the end.
  bool allows(int64_t slot, int made) const {
    const int64_t cap = max_ - 1;
    if (lastSlot_ <= cap) return made < cap;  // a frame a slot stays within the bound
    const int64_t head = cap / 2;
    return made < head + (cap - head) * std::clamp<int64_t>(slot, 0, lastSlot_) / lastSlot_;
  }

 private:
  int64_t lastSlot_;
  int max_;
};

}  // namespace scenova
