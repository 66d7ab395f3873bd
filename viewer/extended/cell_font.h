// The five cell sizes of a text window and the dots of a character in each.
#pragma once

#include <array>
#include <cstdint>

namespace scenova {

struct CellSize {
  int16_t width;  // pixels
  int16_t height;
};

// 0: 8 x 8, 1: 7 x 8, 2: 8 x 14, 3: 7 x 14, 4: 16 x 14.
inline constexpr std::array<CellSize, 5> kCellSizes = {{{8, 8}, {7, 8}, {8, 14}, {7, 14}, {16, 14}}};
inline constexpr int kCellSizeCount = static_cast<int>(kCellSizes.size());

// Whether dot (x, y) of the cell (0 <= x < width, 0 <= y < height) is set for character ch.
// A 7-wide cell drops the face's eighth column; a 16-wide cell doubles each column.
bool cellDot(int size, uint8_t ch, int x, int y);

}  // namespace scenova
