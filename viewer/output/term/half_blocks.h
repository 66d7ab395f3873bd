// The picture as Unicode upper half blocks in 24-bit colour: each text cell shows two pixels, the
// upper one in the cell's foreground colour and the lower one in its background.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "viewer/output/scale/scaled_picture.h"

namespace scenova {

// Rows of cells from text row `top` (1-based, as the terminal counts), each starting at column
// `left`; a picture of odd height has black below its last row. Colours are reset at each row's end.
std::string encodeHalfBlocks(const IndexPicture& picture, const std::array<uint32_t, 16>& rgb, int top, int left);

}  // namespace scenova
