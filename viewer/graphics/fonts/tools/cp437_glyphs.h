// The 256 CP437 characters taken from console fonts (psf1.h), shared by the font generators: each
// from the first font that has it, the few that none has from a near code point or drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "viewer/graphics/fonts/tools/cp437.h"
#include "viewer/graphics/fonts/tools/psf1.h"

namespace fontgen {

// A console font's glyphs, and the range of characters (CP437 codes) it may give.
struct ConsoleFont {
  Psf1Glyphs glyphs;
  int first = 0, last = 255;
};

// The first font's glyph for the code point. A blank glyph of a character that is not a space is
// a font's placeholder (Lat38-VGA8's pilcrow), passed over.
inline const GlyphRows* findConsoleGlyph(const std::vector<ConsoleFont>& fonts, int code, uint16_t codePoint) {
  const bool space = codePoint == 0x20 || codePoint == 0xA0;
  for (const ConsoleFont& font : fonts) {
    if (code < font.first || code > font.last) continue;
    const auto it = font.glyphs.find(codePoint);
    if (it == font.glyphs.end()) continue;
    bool blank = true;
    for (uint8_t row : it->second) blank = blank && row == 0;
    if (space || !blank) return &it->second;
  }
  return nullptr;
}

// Each character's `height` rows. NUL is blank, whatever a font shows for U+0000; a character no
// font has takes an alternative code point's glyph, or our 8-row drawing set in the middle of a
// taller cell.
inline std::vector<GlyphRows> cp437Glyphs(const std::vector<ConsoleFont>& fonts, int height) {
  const std::size_t rows = static_cast<std::size_t>(height);
  std::vector<GlyphRows> out(256, GlyphRows(rows, 0));
  for (int c = 1; c < 256; ++c)
    if (const GlyphRows* g = findConsoleGlyph(fonts, c, kCp437ToUnicode[static_cast<std::size_t>(c)]))
      out[static_cast<std::size_t>(c)] = *g;
  for (const Substitute& sub : kSubstitutes) {
    if (findConsoleGlyph(fonts, sub.cp437, kCp437ToUnicode[sub.cp437])) continue;
    GlyphRows& glyph = out[sub.cp437];
    glyph.assign(rows, 0);
    for (std::size_t r = 0; rows >= 8 && r < 8; ++r) glyph[(rows - 8) / 2 + r] = sub.drawing[r];
    for (uint16_t alt : sub.alternatives) {
      if (alt == 0) break;
      if (const GlyphRows* g = findConsoleGlyph(fonts, sub.cp437, alt)) {
        glyph = *g;
        break;
      }
    }
  }
  return out;
}

}  // namespace fontgen
