// The part of the screen drawn on since it was last taken. Every operation that writes pixels
// widens it, a palette change widens it to the whole screen; an output that follows the drawing
// takes it to learn where to look, instead of comparing the whole screen after every command.
#pragma once

#include <algorithm>

#include "viewer/graphics/framebuffer.h"

namespace bgi {

class ChangedArea {
 public:
  // Adds absolute pixels left..right, top..bottom, cut to `within` (a rectangle on the screen);
  // an empty remainder adds nothing.
  void add(int left, int top, int right, int bottom, const ClipRect& within = ClipRect{}) {
    left = std::max(left, within.left);
    top = std::max(top, within.top);
    right = std::min(right, within.right);
    bottom = std::min(bottom, within.bottom);
    if (left > right || top > bottom) return;
    area_ = {std::min(area_.left, left), std::min(area_.top, top), std::max(area_.right, right),
             std::max(area_.bottom, bottom)};
  }
  void addScreen() { area_ = ClipRect{}; }

  // The area so far (empty when nothing was drawn), and a fresh start.
  ClipRect take() {
    const ClipRect area = area_;
    area_ = kNothing;
    return area;
  }

 private:
  static constexpr ClipRect kNothing{kScreenWidth, kScreenHeight, -1, -1};
  ClipRect area_ = kNothing;
};

}  // namespace bgi
