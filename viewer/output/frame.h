// One picture of the screen as the outputs see it: colour indices and the RGB each index shows.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace scenova {

inline constexpr int kFrameWidth = 640;
inline constexpr int kFrameHeight = 350;

// Lent to an output for the length of one call: colour indices (0-15) row by row from the top,
// and the RGB (0xRRGGBB) of each index under the palette in effect.
struct FrameView {
  std::span<const uint8_t, kFrameWidth * kFrameHeight> pixels;
  std::array<uint32_t, 16> rgb;
};

}  // namespace scenova
