// The ten stroked fonts compiled into the program: which Hershey face draws each classic font,
// and the proportions measured from screens of the classic fonts (cap height, advance, and where
// top-justified text hangs).
#include "viewer/graphics/fonts/builtin_fonts.h"

namespace bgi {

namespace {

using namespace fontdata;

constexpr Spacing kFaceCells{kHersheySpacing, 0, {1, 1}, false, 0};

// Advances fitted to the classic screens: the ink of every stroked-font word in the art corpus
// whose text stands clear was split into glyphs and set against ours, and the steps from glyph
// to glyph give these figures (pixels at size 4; each seen at least twice, or at several sizes).
// LITT sets nearly every glyph 6 pixels apart, the narrow ones closer, and draws every glyph in
// one box: at size 7 its "C", "m" and "p" are all 9 pixels wide, as its "o" (hence the ink limit
// of 14 units; 12-14 fit the screens alike, 14 the half of them it was fitted on best).
constexpr std::array<GlyphFit, 6> kLittFits = {{{'i', 5}, {'t', 5}, {'f', 5}, {'l', 5}, {'\'', 4}, {'.', 4}}};
// SANS sets its figures and "-" 22 pixels apart (seen at sizes 1 and 2), every glyph's strokes
// starting where its cell does.
constexpr std::array<GlyphFit, 11> kSansFits = {{{'0', 22},
                                                 {'1', 22},
                                                 {'2', 22},
                                                 {'3', 22},
                                                 {'4', 22},
                                                 {'5', 22},
                                                 {'6', 22},
                                                 {'7', 22},
                                                 {'8', 22},
                                                 {'9', 22},
                                                 {'-', 22}}};
// GOTH's "B" is wider than the rule for its other letters gives (seen at sizes 4 and 10).
constexpr std::array<GlyphFit, 1> kGothFits = {{{'B', 22}}};
// SIMP's figures share one width (seen at sizes 1 and 2), the "1" set in.
constexpr std::array<GlyphFit, 10> kSimpFits = {
    {{'0', 22}, {'1', 22, 4}, {'2', 22}, {'3', 22}, {'4', 22}, {'5', 22}, {'6', 22}, {'7', 22}, {'8', 22}, {'9', 22}}};
// LCOM's "." stands wider than the rule for its other glyphs gives, and its figures share one
// width (seen at sizes 1 and 2), their strokes 8 units right of the cell's start.
constexpr std::array<GlyphFit, 11> kLcomFits = {{{'.', 8},
                                                 {'0', 23, 1},
                                                 {'1', 23, 4},
                                                 {'2', 23, 1},
                                                 {'3', 23, 1},
                                                 {'4', 23, 0},
                                                 {'5', 23, 1},
                                                 {'6', 23, 1},
                                                 {'7', 23, 1},
                                                 {'8', 23, 1},
                                                 {'9', 23, 1}}};

// LITT's strokes sit a unit above the face's baseline and a unit right of its cells' start, as its
// letters do on the classic screens (fitted on half of them, and holding on the other half).
// Caps are 21 Hershey units high; the classic fonts share that height except LITT (6 units) and
// EURO (42: 25 pixels at size 1, the font sample screen shows, across as well as along the
// text), hence their vertical scales. BOLD is a face of our own read from the classic screens
// (tools/build_heavy_face.py): closed outlines on a grid of a pixel at size 4, its caps 40
// units high on a baseline 60 units below the top line, drawn without joins. The horizontal scales and spacings
// match the widths of words on the classic screens: TRIP (its letters), SANS, GOTH, SIMP, TSCR
// and LCOM set their glyphs closer than the Hershey cells, and LITT gives every glyph nearly the
// same width.
const std::array<StrokeFont, kStrokedFontCount> kFonts = {{
    {{"TRIP"}, &kTrip, {20, 21}, {1, 1}, 30, {3, 0, {1, 1}, true, 0}},
    {{"LITT"}, &kLitt, {1, 3}, {6, 21}, 32, {18, 1, {0, 1}, false, 18}, kLittFits, 14, -1},
    {{"SANS"}, &kSans, {22, 21}, {1, 1}, 32, {5, 0, {1, 1}, false, 15}, kSansFits},
    {{"GOTH"}, &kGoth, {15, 14}, {1, 1}, 32, {1, 0, {1, 1}, true, 0}, kGothFits, 0, 0, true},
    {{"SCRI"}, &kScri, {41, 42}, {1, 1}, 37, kFaceCells},
    {{"SIMP"}, &kSimp, {20, 21}, {1, 1}, 35, {4, 0, {1, 1}, false, 0}, kSimpFits},
    {{"TSCR"}, &kTscr, {1, 1}, {1, 1}, 31, {2, 0, {1, 1}, false, 0}},
    {{"LCOM"}, &kLcom, {1, 1}, {1, 1}, 35, {5, 0, {1, 1}, false, 18}, kLcomFits},
    {{"EURO"}, &kEuro, {34, 21}, {2, 1}, 28, kFaceCells},
    {{"BOLD"}, &kBold, {1, 1}, {1, 1}, 60, kFaceCells, {}, 0, 0, true},
}};

}  // namespace

const StrokeFont* builtinStrokedFont(int number) {
  if (number < 1 || number > kStrokedFontCount) return nullptr;
  return &kFonts[static_cast<std::size_t>(number - 1)];
}

void registerBuiltinFonts(GraphicsDevice& device) {
  for (int n = 1; n <= kStrokedFontCount; ++n) device.registerfarbgifont(builtinStrokedFont(n));
}

}  // namespace bgi
