// The program's logo: three full rows of an 80-column colour text screen, as character and attribute bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tidyans {

inline constexpr int kLogoRows = 3;
inline constexpr int kLogoColumns = 80;

// 240 cells, each a code page 437 character byte followed by an attribute byte
// (background colour in bits 4-6, foreground colour in bits 0-3, in the colour order of the PC's text screen).
using LogoCells = std::array<uint8_t, 2 * kLogoRows * kLogoColumns>;

const LogoCells& logoCells();

// Escapes that paint the logo on rows 1 to 3 of a terminal `columns` wide (cut off at its right edge),
// ending with the colours reset.
std::string logoForTerminal(const LogoCells& cells, int columns);

// The UTF-8 form of a code page 437 character; control bytes become a space.
std::string cp437ToUtf8(uint8_t character);

}  // namespace tidyans
