// Filled areas: bar and fillpoly, in the current fill pattern and colour.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/fill_rows.h"
#include "viewer/graphics/line_walk.h"

namespace bgi {
namespace {

struct Edge {
  int64_t x0, y0, x1, y1;  // absolute, y0 < y1
};

// The x of an edge on row y (y0 <= y < y1), rounded to the nearest pixel.
int64_t edgeXAt(const Edge& e, int64_t y) {
  const int64_t dy = e.y1 - e.y0;
  return e.x0 + floorDiv(2 * (y - e.y0) * (e.x1 - e.x0) + dy, 2 * dy);
}

}  // namespace

// No outline; corners may come in either order.
void BgiDevice::bar(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  const ClipRect clip = clipRect();
  int ax0 = absX(left), ax1 = absX(right), ay0 = absY(top), ay1 = absY(bottom);
  if (ax0 > ax1) std::swap(ax0, ax1);
  if (ay0 > ay1) std::swap(ay0, ay1);
  ax0 = std::max(ax0, clip.left);
  ax1 = std::min(ax1, clip.right);
  ay0 = std::max(ay0, clip.top);
  ay1 = std::min(ay1, clip.bottom);
  if (ax0 > ax1 || ay0 > ay1) return;
  const PatternRows rows(state_);
  for (int ay = ay0; ay <= ay1; ++ay) rows.fill(screen_, ay, ax0, ax1);
}

// The interior by the even-odd rule, row by row over the visible rows only, then the closed
// outline in the current colour and line style.
void BgiDevice::fillpoly(int16_t numpoints, const int16_t* polypoints) {
  if (numpoints < 2 || polypoints == nullptr) return;
  const ClipRect clip = clipRect();
  std::vector<Edge> edges;
  edges.reserve(static_cast<std::size_t>(numpoints));
  int64_t yMin = INT64_MAX, yMax = INT64_MIN;
  for (int i = 0; i < numpoints; ++i) {
    const int j = (i + 1) % numpoints;
    int64_t x0 = absX(polypoints[2 * i]), y0 = absY(polypoints[2 * i + 1]);
    int64_t x1 = absX(polypoints[2 * j]), y1 = absY(polypoints[2 * j + 1]);
    yMin = std::min({yMin, y0, y1});
    yMax = std::max({yMax, y0, y1});
    if (y0 == y1) continue;  // level edges add no crossing; the outline draws them
    if (y0 > y1) {
      std::swap(x0, x1);
      std::swap(y0, y1);
    }
    edges.push_back({x0, y0, x1, y1});
  }
  const PatternRows rows(state_);
  std::vector<int64_t> xs;
  xs.reserve(edges.size());
  for (int64_t y = std::max<int64_t>(yMin, clip.top); y <= std::min<int64_t>(yMax, clip.bottom); ++y) {
    xs.clear();
    for (const Edge& e : edges) {
      if (e.y0 <= y && y < e.y1) xs.push_back(edgeXAt(e, y));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      const int64_t a = std::max<int64_t>(xs[k], clip.left), b = std::min<int64_t>(xs[k + 1], clip.right);
      if (a <= b) rows.fill(screen_, static_cast<int>(y), static_cast<int>(a), static_cast<int>(b));
    }
  }
  std::vector<int16_t> closed(polypoints, polypoints + 2 * numpoints);
  closed.push_back(polypoints[0]);
  closed.push_back(polypoints[1]);
  drawpoly(static_cast<int16_t>(numpoints + 1), closed.data());
}

}  // namespace bgi
