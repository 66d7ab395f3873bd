// Walks the visible pixels of an ellipse outline and the visible rows of its filled form.
// Offsets are from the centre with y pointing down (screen order); callers add the centre.
#pragma once

#include <algorithm>

#include "viewer/graphics/conic_geometry.h"
#include "viewer/graphics/framebuffer.h"

namespace bgi {

// The offsets from a figure's centre that the clip rectangle lets through.
struct ConicWindow {
  int dxMin, dxMax, dyMin, dyMax;
};

inline ConicWindow visibleAround(const ClipRect& clip, int absCx, int absCy) {
  return {clip.left - absCx, clip.right - absCx, clip.top - absCy, clip.bottom - absCy};
}

// The magnitudes |v| of the v in [lo, hi], as an inclusive range (empty when hi < lo).
struct MagnitudeRange {
  int lo, hi;
};
inline MagnitudeRange magnitudesOf(int lo, int hi) {
  if (hi < lo) return {1, 0};
  if (lo >= 0) return {lo, hi};
  if (hi <= 0) return {-hi, -lo};
  return {0, std::max(-lo, hi)};
}

// Hands plot(dx, dy) every pixel of the outline within the sweep that may be visible. With a
// thickness of 3 each pixel is widened across the curve: vertically where the curve is flat,
// horizontally where it is steep (the slices' thick outline).
template <typename Plot>
void traceEllipse(const EllipseQuadrant& q, const ArcSweep& sweep, ConicWindow w, int thickness,
                  Plot&& plot) {
  const int half = thickness > 1 ? 1 : 0;
  w = {w.dxMin - half, w.dxMax + half, w.dyMin - half, w.dyMax + half};
  const MagnitudeRange cols = magnitudesOf(w.dxMin, w.dxMax), rows = magnitudesOf(w.dyMin, w.dyMax);
  auto mirrored = [&](int x, int y, bool flat) {
    for (int sx : {1, -1}) {
      if (sx < 0 && x == 0) break;
      for (int sy : {1, -1}) {
        if (sy < 0 && y == 0) break;
        if (!sweep.contains(sx * x, sy * y)) continue;
        for (int k = -half; k <= half; ++k) {
          if (flat) plot(sx * x, -sy * y + k);
          else plot(sx * x + k, -sy * y);
        }
      }
    }
  };
  for (int x = cols.lo, last = std::min(cols.hi, q.flatColumns() - 1); x <= last; ++x) {
    const int y = q.columnY(x);
    if (y >= rows.lo && y <= rows.hi) mirrored(x, y, true);
  }
  for (int y = rows.lo, last = std::min(rows.hi, q.steepTopRow()); y <= last; ++y) {
    const int x = q.rowX(y);
    if (x >= cols.lo && x <= cols.hi) mirrored(x, y, false);
  }
}

// Splits the row dy's visible span [x0, x1] into the runs inside the sweep and hands each to
// span(dy, from, to). Along one row the parameter angle only rises or only falls, so the
// runs break at most where it crosses the start and the end angle.
template <typename Span>
void sweepRuns(const EllipseQuadrant& q, const ArcSweep& sweep, int dy, int x0, int x1, Span&& span) {
  const int y = -dy;
  int cuts[4] = {x0, x1 + 1, x1 + 1, x1 + 1};
  if (y == 0) {
    cuts[1] = std::clamp(0, x0, x1 + 1);
    cuts[2] = std::clamp(1, x0, x1 + 1);
  } else {
    int n = 1;
    // A pixel exactly on the start or the end angle belongs with the run inside the sweep.
    for (int edge = 0; edge < 2; ++edge) {
      const double t = edge == 0 ? sweep.fromAngle() : sweep.toAngle();
      auto above = [&](int x) {
        const double d = parameterAngle(x, y, q.a(), q.b());
        return edge == 0 ? d >= t : d > t;
      };
      const bool first = above(x0);
      int lo = x0, hi = x1, same = x0;  // the last x of the leading run with above() == first
      while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (above(mid) == first) { same = mid; lo = mid + 1; } else { hi = mid - 1; }
      }
      cuts[n++] = same + 1;
    }
    std::sort(cuts + 1, cuts + 3);
  }
  for (int i = 0; i < 3; ++i) {
    const int from = cuts[i], to = cuts[i + 1] - 1;
    if (from <= to && sweep.contains(from, y)) span(dy, from, to);
  }
}

// Hands span(dy, from, to) each visible run of the filled figure within the sweep.
template <typename Span>
void fillEllipseRows(const EllipseQuadrant& q, const ArcSweep& sweep, ConicWindow w, Span&& span) {
  for (int dy = std::max(w.dyMin, -q.b()), last = std::min(w.dyMax, q.b()); dy <= last; ++dy) {
    const int extent = q.rowExtent(dy < 0 ? -dy : dy);
    const int x0 = std::max(-extent, w.dxMin), x1 = std::min(extent, w.dxMax);
    if (x0 > x1) continue;
    if (sweep.full()) span(dy, x0, x1);
    else sweepRuns(q, sweep, dy, x0, x1, span);
  }
}

}  // namespace bgi
