// One stroked glyph as the font generator holds it: its cell and its strokes in Hershey units
// (y downwards, the baseline at y = 9), with the pen lifted between strokes.
#pragma once

#include <algorithm>
#include <vector>

namespace fontgen {

inline constexpr int kPenUp = -128;

struct Glyph {
  int left = 0, right = 0;
  std::vector<int> points;  // x, y pairs; pen-up as a pair of kPenUp
  // A glyph whose strokes were replaced keeps the ink extent its spacing was fitted with.
  bool keepsInk = false;
  int spacingInkLeft = 0, spacingInkRight = 0;
};

// The box the glyph's strokes cover; `any` is false for a glyph without strokes.
struct InkBox {
  int left = 0, right = 0, top = 0, bottom = 0;
  bool any = false;
};

inline InkBox inkBox(const Glyph& g) {
  InkBox ink;
  for (std::size_t i = 0; i < g.points.size(); i += 2) {
    const int x = g.points[i], y = g.points[i + 1];
    if (x == kPenUp) continue;
    ink.left = ink.any ? std::min(ink.left, x) : x;
    ink.right = ink.any ? std::max(ink.right, x) : x;
    ink.top = ink.any ? std::min(ink.top, y) : y;
    ink.bottom = ink.any ? std::max(ink.bottom, y) : y;
    ink.any = true;
  }
  return ink;
}

}  // namespace fontgen
