// A sixel decoder for the outputs target: reads back what the sixel encoder writes (colour
// registers, colour selection, runs, carriage returns and new bands) as a terminal would.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzzing {

struct SixelPicture {
  int width = 0, height = 0;                        // from the raster attributes
  std::array<std::array<int, 3>, 256> registers{};  // RGB in percent; -1 where never defined
  std::vector<int16_t> pixels;                      // the register each pixel was painted in; -1 unpainted
};

// Decodes one DCS sequence, from ESC P to ESC \, into *into (its buffer is reused). Fails the
// input on anything a terminal would take otherwise than meant: an unknown byte, a sequence cut
// short, a number past its range, a colour never defined, a pixel painted outside the raster size
// or twice (each pixel belongs to one colour's pass).
void decodeSixel(std::string_view text, SixelPicture* into);

}  // namespace fuzzing
