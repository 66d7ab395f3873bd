// Cell dots from the generated faces: 8-row faces for sizes 0 and 1, 14-row faces for the rest.
#include "viewer/extended/cell_font.h"

#include "viewer/extended/cell_font_data.h"

namespace scenova {

bool cellDot(int size, uint8_t ch, int x, int y) {
  if (size < 0 || size >= kCellSizeCount) return false;
  const CellSize cell = kCellSizes[static_cast<std::size_t>(size)];
  if (x < 0 || y < 0 || x >= cell.width || y >= cell.height) return false;
  const int column = cell.width == 16 ? x / 2 : x;
  const uint8_t row = cell.height == 8 ? cellfont::kRows8[ch][static_cast<std::size_t>(y)]
                                       : cellfont::kRows14[ch][static_cast<std::size_t>(y)];
  return (row & (0x80 >> column)) != 0;
}

}  // namespace scenova
