// Stroked glyphs as placed at one size and direction: the pixels they light, from where the glyph's
// cell starts. Placing the points, searching where each join lands, outlining heavy strokes and
// walking the lines cost more than lighting the pixels, and a picture draws the same few glyphs at
// the same size again and again.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "viewer/graphics/bgi_types.h"
#include "viewer/graphics/fonts/builtin_fonts.h"

namespace bgi {

// A line from (x1, y1) to (x2, y2), in pixels from the point where the glyph's cell starts.
struct GlyphLine {
  int x1, y1, x2, y2;
};

// A pixel in pixels from the point where the glyph's cell starts.
struct GlyphPixel {
  int16_t x, y;
};

// The pixels of a placed glyph, each once, with their box and their offsets in the screen's bytes
// (y * kScreenWidth + x): where the box lies inside the clip rectangle, each pixel is one store.
struct PlacedGlyph {
  std::vector<GlyphPixel> pixels;
  std::vector<int32_t> offsets;
  int left = 0, top = 0, right = -1, bottom = -1;  // empty when right < left

  // Works out the box, drops the pixels listed twice (where strokes meet) and works out the offsets.
  void finish() {
    if (pixels.empty()) return;
    left = right = pixels[0].x;
    top = bottom = pixels[0].y;
    for (const GlyphPixel& p : pixels) {
      left = std::min<int>(left, p.x);
      right = std::max<int>(right, p.x);
      top = std::min<int>(top, p.y);
      bottom = std::max<int>(bottom, p.y);
    }
    const auto width = static_cast<std::size_t>(right - left + 1);
    std::vector<uint8_t> seen(width * static_cast<std::size_t>(bottom - top + 1), 0);
    std::size_t kept = 0;
    offsets.clear();
    offsets.reserve(pixels.size());
    for (const GlyphPixel& p : pixels) {
      uint8_t& s = seen[static_cast<std::size_t>(p.y - top) * width + static_cast<std::size_t>(p.x - left)];
      if (s) continue;
      s = 1;
      pixels[kept++] = p;
      offsets.push_back(int32_t{p.y} * kScreenWidth + p.x);
    }
    pixels.resize(kept);
  }
};

// At most kEntries placed glyphs and kPixels pixels; when full it starts again empty, so a script of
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
  const PlacedGlyph& of(const Key& key, Place&& place) {
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    if (glyphs_.size() >= kEntries || stored_ >= kPixels) clear();
    PlacedGlyph& placed = glyphs_[key];
    place(placed);
    stored_ += placed.pixels.size();
    return placed;
  }
  void clear() {
    glyphs_.clear();
    stored_ = 0;
  }

 private:
  static constexpr std::size_t kEntries = 4096, kPixels = 1 << 18;
  std::size_t stored_ = 0;
  struct Hash {
    std::size_t operator()(const Key& k) const {
      const std::size_t h = std::hash<const void*>{}(k.glyph) ^ (std::hash<const void*>{}(k.font) * 31);
      return h ^ (static_cast<std::size_t>(k.size) << 1 | (k.vertical ? 1u : 0u)) * 0x9E3779B97F4A7C15ull;
    }
  };
  std::unordered_map<Key, PlacedGlyph, Hash> glyphs_;
};

}  // namespace bgi
