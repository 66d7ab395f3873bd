// Stroked glyphs as placed at one size and direction, as lines from where the glyph's cell starts:
// a thin glyph's strokes and joins, a heavy glyph's outline pixels. Placing the points, searching
// where each join lands and outlining heavy strokes cost more than drawing the result, and a
// picture draws the same few glyphs at the same size again and again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "viewer/graphics/fonts/builtin_fonts.h"

namespace bgi {

// A line from (x1, y1) to (x2, y2), in pixels from the point where the glyph's cell starts.
struct GlyphLine {
  int x1, y1, x2, y2;
};

// At most kEntries placed glyphs and kLines lines; when full it starts again empty, so a script of
// every size and glyph keeps the memory small (2 MB at most).
class PlacedGlyphCache {
 public:
  struct Key {
    const StrokeFont* font;
    const fontdata::HersheyGlyph* glyph;
    int size;  // the character size, 0-10
    bool vertical;
    bool operator==(const Key&) const = default;
  };

  template <typename Place>
  const std::vector<GlyphLine>& of(const Key& key, Place&& place) {
    auto found = lines_.find(key);
    if (found != lines_.end()) return found->second;
    if (lines_.size() >= kEntries || stored_ >= kLines) clear();
    std::vector<GlyphLine>& placed = lines_[key];
    place(placed);
    stored_ += placed.size();
    return placed;
  }
  void clear() {
    lines_.clear();
    stored_ = 0;
  }

 private:
  static constexpr std::size_t kEntries = 4096, kLines = 1 << 17;
  std::size_t stored_ = 0;
  struct Hash {
    std::size_t operator()(const Key& k) const {
      const std::size_t h = std::hash<const void*>{}(k.glyph) ^ (std::hash<const void*>{}(k.font) * 31);
      return h ^ (static_cast<std::size_t>(k.size) << 1 | (k.vertical ? 1u : 0u)) * 0x9E3779B97F4A7C15ull;
    }
  };
  std::unordered_map<Key, std::vector<GlyphLine>, Hash> lines_;
};

}  // namespace bgi
