// The ten stroked fonts compiled into the program, registered as font numbers 1 to 10, and the
// metrics that place their glyphs.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "viewer/graphics/fonts/font_data.h"
#include "viewer/graphics/graphics_device.h"

namespace bgi {

struct Ratio {
  int16_t mul = 1, div = 1;
};

// A stroked font: a Hershey face drawn at the font's own proportions. A glyph coordinate h
// (Hershey units) lands trunc(h * scale * size ratio) pixels from the text's origin, each axis
// with its own scale, so the faces come out at the sizes and advances of the classic fonts.

// Hershey faces give each glyph a generous cell of its own. Some classic fonts set their glyphs
// closer: each glyph with strokes starts `lead` units before them and advances by a share of the
// width they cover plus a fixed gap (all in Hershey units). Some do so for letters only, keeping
// the cells for figures and signs. A gap of kHersheySpacing keeps the faces' own cells.
struct Spacing {
  int8_t gap, lead;
  Ratio inkShare;
  bool lettersOnly;
  int8_t space;  // the space's advance in Hershey units; 0 keeps the face's own
};

inline constexpr int8_t kHersheySpacing = -1;

// A glyph placed as the classic screens show it: its advance in pixels at the font's own size
// (size 4), scaled by the character size alone, replacing whatever the spacing rule gives, and how
// many Hershey units further right than the spacing rule puts them its strokes start.
struct GlyphFit {
  char c;
  int8_t advance;
  int8_t indent = 0;
};

struct StrokeFont {
  std::array<char, 5> name;  // the classic four-letter name, NUL-terminated
  const fontdata::HersheyFace* face;
  Ratio scaleX, scaleY;
  // Hershey units from the baseline up to the line that top-justified text hangs from.
  int16_t top;
  Spacing spacing;
  std::span<const GlyphFit> fits{};  // glyphs placed by figures fitted to the classic screens
  // Hershey units the strokes of a glyph may span across the text; a wider glyph is narrowed to
  // it about its left edge (fonts whose glyphs all share one box). 0: no limit.
  int8_t maxInkWidth = 0;
  // Hershey units the strokes sit below the face's own baseline.
  int8_t drop = 0;
  // Strokes drawn as they are, their ends not joined to the strokes they meet (text_stroked.cpp):
  // the gothic face outlines broad pen strokes whose ends stop short of their neighbours, and on
  // the classic screens fills run through those gaps; the heavy face's strokes are closed
  // outlines, which need no joins.
  bool keepsGaps = false;
};

// The multiplier and divisor of each character size (index 1-10) for stroked fonts; size 4 is
// the font's own size. Index 0 (size 0) draws at the font's own size too.
inline constexpr std::array<Ratio, 11> kStrokeSizeScale = {
    {{1, 1}, {3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3}, {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}}};

// Hershey glyphs sit on the baseline y = 9 and reach down to y = 16.
inline constexpr int kHersheyBaseline = 9;
inline constexpr int kHersheyDescent = 7;

// Font n (1-10) in the order TRIP, LITT, SANS, GOTH, SCRI, SIMP, TSCR, LCOM, EURO, BOLD;
// nullptr for any other n.
const StrokeFont* builtinStrokedFont(int number);

// Registers the ten fonts with the device in that order, so they become fonts 1 to 10.
void registerBuiltinFonts(GraphicsDevice& device);

}  // namespace bgi
