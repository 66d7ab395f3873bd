// A reader of the half-block output for the outputs target: takes the text apart as a terminal
// would (cursor moves, 24-bit colours, cells) and gives back each row's cells.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzzing {

// One text cell: the colour of its upper and lower pixel.
struct HalfBlockCell {
  uint32_t upper = 0, lower = 0;
};

struct HalfBlockRow {
  int row = 0, column = 0;  // where the cursor was put for it, 1-based
  std::vector<HalfBlockCell> cells;
};

// Decodes the whole text into *rows. Fails the input on any byte a
// terminal would show otherwise than as a cell or a colour: an unknown sequence, a cell before
// its colours are set, a row that does not start with a cursor move or end with the colour reset.
void decodeHalfBlocks(std::string_view text, std::vector<HalfBlockRow>* rows);

}  // namespace fuzzing
