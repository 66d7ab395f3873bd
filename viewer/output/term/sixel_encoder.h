// The picture as sixel graphics (the DEC terminals' bitmap protocol that xterm, mlterm, foot and
// others speak): one colour register per EGA colour, bands of six rows, runs compressed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "viewer/output/scale/scaled_picture.h"

namespace scenova {

// The whole DCS sequence, from ESC P to ESC \, for the cursor's position.
std::string encodeSixel(const IndexPicture& picture, const std::array<uint32_t, 16>& rgb);

}  // namespace scenova
