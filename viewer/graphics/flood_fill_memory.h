// Memory the flood fill keeps from one fill to the next: a fill over a screen of many small runs
// needs a deep stack, and allocating and faulting it in again for every fill cost more than the fill.
#pragma once

#include <cstdint>
#include <vector>

namespace bgi {

// A run of the fill, and the run of the neighbouring row it was found from (none for the seed's
// run): the part of that row under the parent is known to be listed and is not scanned again.
// Screen coordinates fit 16 bits, which halves the stack's memory traffic.
struct FillRun {
  int16_t y, left, right;
  int16_t parentDir;  // -1: found from the row above, +1: from the row below, 0: none
  int16_t parentLeft, parentRight;
};

struct FloodFillMemory {
  std::vector<uint64_t> listed;  // a bit per pixel of the screen: its run is listed
  std::vector<FillRun> runs;     // the run stack, last in, first out
};

}  // namespace bgi
