// The ten stroked fonts compiled into the program: which Hershey face draws each classic font,
// and the proportions measured from screens of the classic fonts (cap height, advance, and where
// top-justified text hangs).
#include "viewer/graphics/fonts/builtin_fonts.h"

namespace bgi {

namespace {

using namespace fontdata;

// Caps are 21 Hershey units high; the classic fonts share that height except LITT (6 units),
// EURO (32) and BOLD (40), hence their vertical scales.
const std::array<StrokeFont, kStrokedFontCount> kFonts = {{
    {{"TRIP"}, &kRowmant, {20, 21}, {1, 1}, 30},
    {{"LITT"}, &kRowmans, {13, 42}, {6, 21}, 32},
    {{"SANS"}, &kFutural, {22, 21}, {1, 1}, 32},
    {{"GOTH"}, &kGothiceng, {41, 42}, {1, 1}, 32},
    {{"SCRI"}, &kScripts, {41, 42}, {1, 1}, 37},
    {{"SIMP"}, &kRowmans, {20, 21}, {1, 1}, 35},
    {{"TSCR"}, &kTimesib, {19, 21}, {1, 1}, 31},
    {{"LCOM"}, &kTimesr, {22, 21}, {1, 1}, 35},
    {{"EURO"}, &kRowmans, {34, 21}, {32, 21}, 30},
    {{"BOLD"}, &kFuturam, {30, 21}, {40, 21}, 32},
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
