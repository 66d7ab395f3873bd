// Where each stroked glyph's stroke ends meet its other strokes: found once a glyph in font units
// (they do not depend on the size), then joined in pixels at every size the glyph is drawn.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "viewer/graphics/fonts/font_data.h"

namespace bgi {

// A stroke's end that meets another stroke of its glyph, in the face's units: the end (ex, ey) and
// the other stroke from (x1, y1) to (x2, y2).
struct StrokeJoin {
  int8_t ex, ey, x1, y1, x2, y2;
};

// The joins of the glyphs drawn so far, by glyph; at most one entry per glyph of the fonts.
class StrokeJoinCache {
 public:
  template <typename Find>
  const std::vector<StrokeJoin>& of(const fontdata::HersheyGlyph* glyph, Find&& find) {
    auto [it, added] = joins_.try_emplace(glyph);
    if (added) find(it->second);
    return it->second;
  }
  void clear() { joins_.clear(); }

 private:
  std::unordered_map<const fontdata::HersheyGlyph*, std::vector<StrokeJoin>> joins_;
};

}  // namespace bgi
