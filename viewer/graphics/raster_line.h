// Bresenham's line between two points, handing every pixel to a callback in drawing order.
// Integer-only; the caller clips (each pixel it receives may lie anywhere).
#pragma once

#include <cstdlib>

namespace bgi {

template <typename Plot>
void rasterLine(int x1, int y1, int x2, int y2, Plot&& plot) {
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx - dy;
  for (;;) {
    plot(x1, y1);
    if (x1 == x2 && y1 == y2) return;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x1 += sx;
    }
    if (e2 < dx) {
      err += dx;
      y1 += sy;
    }
  }
}

}  // namespace bgi
