// Text layout shared by the bitmap and stroked fonts: scales, advances and justification.
#pragma once

#include <algorithm>

#include "viewer/graphics/bgi_types.h"
#include "viewer/graphics/fonts/builtin_fonts.h"
#include "viewer/graphics/int_division.h"

namespace bgi {

namespace text_layout {

inline constexpr int kCell = 8;  // the bitmap font's cell, in dots

// A multiplier and divisor; apply() truncates toward zero, as the classic fonts scale.
struct Scale {
  int mul, div;
  int apply(int v) const { return v * mul / div; }
};

struct StrokeScale {
  Scale x, y;
  Scale size;  // the character size alone, for figures given in pixels at the font's own size
};

inline StrokeScale strokeScale(const StrokeFont& font, int charsize) {
  const Ratio size = kStrokeSizeScale[static_cast<std::size_t>(std::clamp(charsize, 0, 10))];
  return {{font.scaleX.mul * size.mul, font.scaleX.div * size.div},
          {font.scaleY.mul * size.mul, font.scaleY.div * size.div},
          {size.mul, size.div}};
}

inline const GlyphFit* glyphFit(const StrokeFont& font, unsigned char c) {
  for (const GlyphFit& fit : font.fits) {
    if (static_cast<unsigned char>(fit.c) == c) return &fit;
  }
  return nullptr;
}

// Characters 32-255 have glyphs (127 one without strokes or width); the control characters
// draw nothing and take no room.
inline const fontdata::HersheyGlyph* glyphOf(const StrokeFont& font, unsigned char c) {
  if (c < fontdata::kFaceFirstChar) return nullptr;
  return &font.face->glyphs[c - fontdata::kFaceFirstChar];
}

// Letters, the code page's accented ones (128-154, 160-165) included, for fonts that set letters
// closer than their other glyphs.
inline bool isLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 128 && c <= 154) || (c >= 160 && c <= 165);
}

// A glyph's cell in Hershey units: the x where it starts and how far the text advances.
struct GlyphCell {
  int origin, advance;
};

inline GlyphCell glyphCell(const StrokeFont& font, const fontdata::HersheyGlyph& glyph, unsigned char c) {
  const Spacing& s = font.spacing;
  const bool letter = isLetter(c);
  if ((c == ' ' || c == 255) && s.space != 0) return {glyph.left, s.space};  // 255: the no-break space
  const bool hersheyCell = s.gap == kHersheySpacing || glyph.pointCount == 0 || (s.lettersOnly && !letter);
  const int ink = glyph.inkRight - glyph.inkLeft;
  GlyphCell cell = hersheyCell ? GlyphCell{glyph.left, glyph.right - glyph.left}
                               : GlyphCell{glyph.inkLeft - s.lead, ink * s.inkShare.mul / s.inkShare.div + s.gap};
  if (const GlyphFit* fit = glyphFit(font, c)) cell.origin -= fit->indent;
  return cell;
}

// The glyph's advance in pixels at the given scale.
inline int glyphAdvance(const StrokeFont& font, unsigned char c, const StrokeScale& scale) {
  const fontdata::HersheyGlyph* glyph = glyphOf(font, c);
  if (glyph == nullptr) return 0;
  if (const GlyphFit* fit = glyphFit(font, c)) return scale.size.apply(fit->advance);
  return scale.x.apply(glyphCell(font, *glyph, c).advance);
}

inline int bitmapScale(int charsize) { return std::max(charsize, 1); }

// Offset of the text's start from the given point along its direction: the justification
// measures back from the point by none, half or all of the width.
inline int alongOffset(int16_t horiz, int width) {
  return horiz == CENTER_TEXT ? width / 2 : horiz == RIGHT_TEXT ? width : 0;
}

// Stroked text: where the baseline lies across the text from the given point.
inline int baselineOffset(const StrokeFont& font, const Scale& y, int16_t vert) {
  const int top = y.apply(font.top), bottom = -y.apply(kHersheyDescent);
  return vert == TOP_TEXT ? top : vert == BOTTOM_TEXT ? bottom : (top + bottom) / 2;
}

}  // namespace text_layout

}  // namespace bgi
