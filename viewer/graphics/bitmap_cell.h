// One character cell of the 8 x 8 bitmap font painted on the screen: the plain way, a dot at a time
// at any size and direction, and the common case of size 1 across, a row of eight pixels a word
// (a screen of such text 11 times as fast: bench/README.md, "Tricks judged by wall time").
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "viewer/graphics/framebuffer.h"
#include "viewer/graphics/pixel_word.h"

namespace bgi {

using BitmapGlyph = std::array<uint8_t, 8>;  // rows top down, the leftmost dot in the high bit

// The cell's lit dots, each an n x n square, at (left, top); the whole cell lies on the screen.
// Turned counter-clockwise when vertical: the glyph's top row becomes its left column.
inline void paintBitmapCellPlain(Framebuffer& screen, int left, int top, const BitmapGlyph& rows, int n, bool vertical,
                                 uint8_t color) {
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (((rows[static_cast<std::size_t>(r)] >> (7 - c)) & 1) == 0) continue;
      const int px = left + (vertical ? r : c) * n, py = top + (vertical ? 8 - 1 - c : r) * n;
      for (int dy = 0; dy < n; ++dy) std::fill_n(&screen.at(px, py + dy), n, color);
    }
  }
}

// The same at size 1 across: each row one word of eight pixels.
inline void paintBitmapCellRows(Framebuffer& screen, int left, int top, const BitmapGlyph& rows, uint8_t color) {
  for (int r = 0; r < 8; ++r) {
    uint8_t* p = &screen.at(left, top + r);
    const uint64_t ink = kSpreadPlaneByte[rows[static_cast<std::size_t>(r)]] * 0xFF;  // 0xFF under each lit dot
    storePixelWord(p, (loadPixelWord(p) & ~ink) | (color * kLowBits & ink));
  }
}

}  // namespace bgi
