// The ten stroked fonts compiled into the program: which Hershey face draws each classic font,
// and the proportions measured from screens of the classic fonts (cap height, advance, and where
// top-justified text hangs).
#include "viewer/graphics/fonts/builtin_fonts.h"

namespace bgi {

namespace {

using namespace fontdata;

constexpr Spacing kFaceCells{kHersheySpacing, 0, {1, 1}, false, 0};

// BOLD glyphs whose classic advance differs from their Hershey cell, fitted to the classic
// screens where scripts fill inside each letter: "R" 20 units (its cell: 21; four of them at size 2
// start 20 pixels apart), "w" 25 (22), "Y" 19 (18), "f" 9 (12), "I" 12 (8). With them every
// script's fill seed lands inside its letter (at size 4, at least 3 pixels in); a letter that
// drifts by a pixel or two puts a seed on its edge or outside it.
constexpr std::array<GlyphAdvance, 5> kBoldAdvances = {{{'I', 12}, {'R', 20}, {'Y', 19}, {'f', 9}, {'w', 25}}};

// Caps are 21 Hershey units high; the classic fonts share that height except LITT (6 units),
// EURO (32) and BOLD (40), hence their vertical scales. The horizontal scales and spacings
// match the widths of words on the classic screens: SANS, GOTH, TSCR and LCOM set their glyphs
// closer than the Hershey cells, and LITT gives every glyph nearly the same width.
const std::array<StrokeFont, kStrokedFontCount> kFonts = {{
    {{"TRIP"}, &kRowmant, {20, 21}, {1, 1}, 30, kFaceCells, 0},
    {{"LITT"}, &kRowmans, {1, 3}, {6, 21}, 32, {14, 0, {1, 3}, false, 0}, 0},
    {{"SANS"}, &kFutural, {22, 21}, {1, 1}, 32, {5, 0, {1, 1}, true, 15}, 0},
    {{"GOTH"}, &kGothiceng, {15, 14}, {1, 1}, 32, {1, 1, {1, 1}, true, 0}, 0},
    {{"SCRI"}, &kScripts, {41, 42}, {1, 1}, 37, kFaceCells, 0},
    {{"SIMP"}, &kRowmans, {20, 21}, {1, 1}, 35, kFaceCells, 0},
    {{"TSCR"}, &kTimesib, {1, 1}, {1, 1}, 31, {2, 0, {1, 1}, false, 0}, 0},
    {{"LCOM"}, &kTimesr, {23, 21}, {1, 1}, 35, {4, 0, {1, 1}, false, 0}, 0},
    {{"EURO"}, &kRowmans, {34, 21}, {32, 21}, 30, kFaceCells, 0},
    {{"BOLD"}, &kFutural, {3, 2}, {30, 21}, 38, kFaceCells, 5, kBoldAdvances},
}};

}  // namespace

const StrokeFont* builtinStrokedFont(int number) {
  if (number < 1 || number > kStrokedFontCount) return nullptr;
  return &kFonts[number - 1];
}

void registerBuiltinFonts(GraphicsDevice& device) {
  for (int n = 1; n <= kStrokedFontCount; ++n) device.registerfarbgifont(builtinStrokedFont(n));
}

}  // namespace bgi
