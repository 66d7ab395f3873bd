// Walks the visible pixels of an ellipse outline and the visible rows of its filled form.
// Offsets are from the centre with y pointing down (screen order); callers add the centre.
#pragma once

#include <algorithm>

#include "viewer/graphics/conic_geometry.h"
#include "viewer/graphics/conic_slice.h"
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

// Hands plot(dx, dy) every pixel of the outline that may be visible and for which
// inside(x, y) holds (y up). With a thickness of 3 each pixel is widened across the curve:
// vertically where the curve is flat, horizontally where it is steep (the slices' thick outline).
template <typename Inside, typename Plot>
void traceEllipse(const EllipseQuadrant& q, Inside&& inside, ConicWindow w, int thickness, Plot&& plot) {
  const int half = thickness > 1 ? 1 : 0;
  w = {w.dxMin - half, w.dxMax + half, w.dyMin - half, w.dyMax + half};
  const MagnitudeRange cols = magnitudesOf(w.dxMin, w.dxMax), rows = magnitudesOf(w.dyMin, w.dyMax);
  auto mirrored = [&](int x, int y, bool flat) {
    for (int sx : {1, -1}) {
      if (sx < 0 && x == 0) break;
      for (int sy : {1, -1}) {
        if (sy < 0 && y == 0) break;
        if (!inside(sx * x, sy * y)) continue;
        for (int k = -half; k <= half; ++k) {
          if (flat)
            plot(sx * x, -sy * y + k);
          else
            plot(sx * x + k, -sy * y);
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

// Hands span(dy, from, to) each visible row of the filled figure.
template <typename Span>
void fillEllipseRows(const EllipseQuadrant& q, ConicWindow w, Span&& span) {
  for (int dy = std::max(w.dyMin, -q.b()), last = std::min(w.dyMax, q.b()); dy <= last; ++dy) {
    const int extent = q.rowExtent(dy < 0 ? -dy : dy);
    const int x0 = std::max(-extent, w.dxMin), x1 = std::min(extent, w.dxMax);
    if (x0 <= x1) span(dy, x0, x1);
  }
}

// Hands span(dy, from, to) each visible run of the filled slice.
template <typename Span>
void fillSliceRows(const EllipseQuadrant& q, const SliceRegion& region, ConicWindow w, Span&& span) {
  fillEllipseRows(q, w, [&](int dy, int x0, int x1) {
    region.rowRuns(-dy, x0, x1, [&](int from, int to) { span(dy, from, to); });
  });
}

}  // namespace bgi
