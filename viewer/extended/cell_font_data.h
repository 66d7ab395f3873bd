// The text window's cell fonts, generated at build time from the console's VGA faces
// (tools/cellfontgen.cpp): 256 CP437 characters each, rows from the top, bit 7 the leftmost dot.
#pragma once

#include <array>
#include <cstdint>

namespace scenova::cellfont {

extern const std::array<std::array<uint8_t, 8>, 256> kRows8;
extern const std::array<std::array<uint8_t, 14>, 256> kRows14;
extern const std::array<std::array<uint8_t, 16>, 256> kRows16;

}  // namespace scenova::cellfont
