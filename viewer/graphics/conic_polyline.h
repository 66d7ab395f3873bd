// Thick curves: the classic library drew a curve three pixels wide as a chain of thick straight
// strokes between the vertices at every whole degree of the arc. Offsets from the centre, y down.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "viewer/graphics/conic_geometry.h"
#include "viewer/graphics/conic_raster.h"

namespace bgi {

// Hands plot(dx, dy) each pixel of a stroke three pixels wide from (x1, y1) to (x2, y2) that
// may fall inside the window. Strokes run top to bottom; on a tie the minor coordinate steps
// at once. The stroke is widened across its major direction. Only steps whose widened pixels
// can reach the window are visited.
template <typename Plot>
void thickStroke(int x1, int y1, int x2, int y2, const ConicWindow& w, Plot&& plot) {
  if (std::max(x1, x2) + 1 < w.dxMin || std::min(x1, x2) - 1 > w.dxMax || std::max(y1, y2) + 1 < w.dyMin ||
      std::min(y1, y2) - 1 > w.dyMax) {
    return;
  }
  if (y2 < y1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const long long dx = x2 - x1, dy = y2 - y1, adx = std::llabs(dx);
  const int sx = dx < 0 ? -1 : 1;
  if (adx >= dy) {
    if (adx == 0) return;  // a stroke between coinciding vertices leaves no mark
    // Steps i whose column lies in the window: x1 + sx * i within [dxMin, dxMax].
    long long lo = sx > 0 ? w.dxMin - x1 : x1 - w.dxMax, hi = sx > 0 ? w.dxMax - x1 : x1 - w.dxMin;
    lo = std::max(lo, 0LL);
    hi = std::min(hi, adx);
    for (long long i = lo; i <= hi; ++i) {
      const int y = y1 + static_cast<int>((2 * i * dy + adx) / (2 * adx));
      for (int k = -1; k <= 1; ++k) plot(x1 + sx * static_cast<int>(i), y + k);
    }
  } else {
    const long long lo = std::max<long long>(w.dyMin - y1, 0), hi = std::min<long long>(w.dyMax - y1, dy);
    for (long long i = lo; i <= hi; ++i) {
      const int x = x1 + sx * static_cast<int>((2 * i * adx + dy) / (2 * dy));
      for (int k = -1; k <= 1; ++k) plot(x + k, y1 + static_cast<int>(i));
    }
  }
}

// Hands plot(dx, dy) the pixels of the thick arc: strokes between the vertices at the start
// angle, every whole degree after it, and the end angle.
template <typename Plot>
void traceThickArc(int a, int b, const ArcSweep& sweep, const ConicWindow& w, Plot&& plot) {
  const int first = sweep.startDeg(), last = sweep.endDeg();
  ConicPoint prev = ellipseVertex(first, a, b);
  for (int deg = first + 1; deg <= last; ++deg) {
    const ConicPoint next = ellipseVertex(deg, a, b);
    thickStroke(prev.x, -prev.y, next.x, -next.y, w, plot);
    prev = next;
  }
}

}  // namespace bgi
