// The text window's cell fonts: 256 CP437 characters each, rows from the top, bit 7 the leftmost
// dot. The 8-row cells draw the device's 8 x 8 font, read off the classic screens: one font for
// both, since the extended art's text windows agree with it as well as with the console's VGA face
// (a little better). The 14-row face is generated at build time from the console's VGA face
// (tools/cellfontgen.cpp).
#pragma once

#include <array>
#include <cstdint>

#include "viewer/graphics/fonts/font_data.h"

namespace scenova::cellfont {

inline constexpr const std::array<std::array<uint8_t, 8>, 256>& kRows8 = bgi::fontdata::kBitmap8x8;
extern const std::array<std::array<uint8_t, 14>, 256> kRows14;

}  // namespace scenova::cellfont
