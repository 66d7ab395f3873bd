// Memory the flood fill keeps from one fill to the next: a fill over a screen of many small runs
// needs a deep stack, and allocating and faulting it in again for every fill cost more than the fill;
// and how a run is taken off that stack.
#pragma once

#include <cstdint>
#include <vector>

namespace bgi {

// A run of the fill, and the run of the neighbouring row it was found from (none for the seed's
// run): the part of that row under the parent is known to be listed and is not scanned again.
// Plain ints: with 16-bit fields each push and pop spent more on widening and packing them than
// the halved memory traffic saved (the list holds at most 1,024 runs).
struct FillRun {
  int y, left, right;
  // -1: found from the row above, +1: from the row below, 0: none (the seed's run). 2 (kRelisted in
  // flood_fill.cpp): a piece that a relisting fill queued again; it is dropped when taken off the list.
  int parentDir;
  int parentLeft, parentRight;
};

// The run last pushed, taken off the list: the plain way, and a field at a time as push wrote them.
// One wide load over the fields' separate stores cannot be served from the stores still on their
// way to memory and stalled the processor at every run: a full-screen fill is 1.4 times as fast
// read a field at a time (bench/README.md, "Tricks judged by wall time").
inline FillRun takeRunPlain(std::vector<FillRun>& runs) {
  const FillRun r = runs.back();
  runs.pop_back();
  return r;
}

inline FillRun takeRun(std::vector<FillRun>& runs) {
  // A load the compiler keeps as it is, not merged with its neighbours into a wider one.
  const auto load = [](const int* p) { return *static_cast<const volatile int*>(p); };
  const FillRun* top = &runs.back();
  FillRun r;
  r.y = load(&top->y);
  r.left = load(&top->left);
  r.right = load(&top->right);
  r.parentDir = load(&top->parentDir);
  r.parentLeft = load(&top->parentLeft);
  r.parentRight = load(&top->parentRight);
  runs.pop_back();
  return r;
}

struct FloodFillMemory {
  std::vector<uint64_t> listed;  // a bit per pixel of the screen: its run is listed
  std::vector<FillRun> runs;     // the run stack, last in, first out
};

}  // namespace bgi
