// The region a pie slice fills and outlines. Centre-relative coordinates, y pointing up.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "viewer/graphics/conic_geometry.h"

namespace bgi {

// A slice covers the sector between the rays from the centre through its start and end vertices
// (rounded down, as its edge lines end there). On the rows above the centre it is widened by
// the two pixels either side of where each ray through the unrounded vertex crosses the row:
// there its fill pokes one pixel past a steep edge line. The sweep is read as ArcSweep reads it.
class SliceRegion {
 public:
  SliceRegion(const ArcSweep& sweep, int a, int b);

  bool full() const { return sweep_ >= 360; }
  // Is the pixel (x, y) within the slice?
  bool touches(int x, int y) const;
  // Hands span(from, to) each run of row y within [x0, x1] that lies in the slice, left to right.
  template <typename Span>
  void rowRuns(int y, int x0, int x1, Span&& span) const;

 private:
  struct Run {
    int64_t from, to;
  };
  // The exact sector's pixels on row y, as up to two runs; returns how many.
  int exactRuns(int y, Run out[2]) const;
  // The pixels either side of where the ray (dx, dy) crosses row y; false when it does not.
  static bool crossing(int64_t dx, int64_t dy, int y, Run& out);

  int sweep_ = 360;
  int64_t sx_ = 0, sy_ = 0, ex_ = 0, ey_ = 0;      // through the rounded-down vertices
  int64_t wsx_ = 0, wsy_ = 0, wex_ = 0, wey_ = 0;  // through the unrounded ones, in 1/16384 pixel
};

template <typename Span>
void SliceRegion::rowRuns(int y, int x0, int x1, Span&& span) const {
  if (x0 > x1) return;
  if (full()) {
    span(x0, x1);
    return;
  }
  Run runs[4];
  int n = exactRuns(y, runs);
  for (auto [dx, dy] : {std::pair{wsx_, wsy_}, std::pair{wex_, wey_}}) {
    if (crossing(dx, dy, y, runs[n])) ++n;
  }
  for (int i = 1; i < n; ++i) {  // at most four runs: sort them by their start
    for (int j = i; j > 0 && runs[j].from < runs[j - 1].from; --j) std::swap(runs[j], runs[j - 1]);
  }
  int64_t from = 0, to = -1;
  bool open = false;
  for (int i = 0; i < n; ++i) {
    const int64_t lo = std::max<int64_t>(runs[i].from, x0), hi = std::min<int64_t>(runs[i].to, x1);
    if (lo > hi) continue;
    if (open && lo <= to + 1) {
      to = std::max(to, hi);
      continue;
    }
    if (open) span(static_cast<int>(from), static_cast<int>(to));
    from = lo, to = hi, open = true;
  }
  if (open) span(static_cast<int>(from), static_cast<int>(to));
}

}  // namespace bgi
