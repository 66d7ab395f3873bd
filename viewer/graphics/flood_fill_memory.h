// Memory the flood fill keeps from one fill to the next: a fill over a screen of many small runs
// needs a deep stack, and allocating and faulting it in again for every fill cost more than the fill.
#pragma once

#include <cstdint>
#include <vector>

namespace bgi {

struct FloodFillMemory {
  std::vector<uint64_t> listed;  // a bit per pixel of the screen: its run is listed
  std::vector<int> runFields;    // the run stack: six fields, each in a block of the stack's capacity
};

}  // namespace bgi
