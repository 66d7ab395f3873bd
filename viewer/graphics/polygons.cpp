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

// A polygon edge that crosses rows y0 .. y1 - 1 (absolute, y0 < y1). On row y it crosses at
// x0 + (y - y0) * dx / dy, the offset from the upper end truncated toward zero (as the reference
// pictures show: the fill's edge pixel is the one nearer the upper end's column); x steps from row
// to row without division.
class Edge {
 public:
  Edge(int64_t x0, int64_t y0, int64_t x1, int64_t y1) : y0_(y0), y1_(y1), x0_(x0), dx_(x1 - x0), dy_(y1 - y0) {
    qStep_ = floorDiv(dx_, dy_);
    rStep_ = dx_ - qStep_ * dy_;
  }
  int64_t top() const { return y0_; }
  int64_t end() const { return y1_; }
  int64_t x() const { return x_ + (dx_ < 0 && r_ != 0 ? 1 : 0); }
  bool before(const Edge& o) const { return x_ != o.x_ ? x_ < o.x_ : r_ * o.dy_ < o.r_ * dy_; }

  void startAt(int64_t y) {
    const int64_t n = (y - y0_) * dx_;
    x_ = x0_ + floorDiv(n, dy_);
    r_ = n - floorDiv(n, dy_) * dy_;
  }
  void step() {
    x_ += qStep_;
    r_ += rStep_;
    if (r_ >= dy_) {
      r_ -= dy_;
      ++x_;
    }
  }

 private:
  int64_t y0_, y1_, x0_, dx_, dy_;
  int64_t qStep_ = 0, rStep_ = 0;
  int64_t x_ = 0, r_ = 0;  // the exact crossing is x_ + r_ / dy_, 0 <= r_ < dy_
};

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
  changed_.add(ax0, ay0, ax1, ay1);
}

// The interior by the even-odd rule, row by row over the visible rows only (an active edge list,
// kept in x order by insertion sort), then the closed outline in the current colour and style,
// unless that colour is 0.
void BgiDevice::fillpoly(int16_t numpoints, const int16_t* polypoints) {
  if (numpoints < 2 || polypoints == nullptr) return;
  const ClipRect clip = clipRect();
  std::vector<Edge> edges;
  edges.reserve(static_cast<std::size_t>(numpoints));
  for (int i = 0; i < numpoints; ++i) {
    const int j = (i + 1) % numpoints;
    int64_t x0 = absX(polypoints[2 * i]), y0 = absY(polypoints[2 * i + 1]);
    int64_t x1 = absX(polypoints[2 * j]), y1 = absY(polypoints[2 * j + 1]);
    if (y0 == y1) continue;  // level edges add no crossing; the outline draws them
    if (y0 > y1) {
      std::swap(x0, x1);
      std::swap(y0, y1);
    }
    if (y1 <= clip.top || y0 > clip.bottom) continue;
    edges.emplace_back(x0, y0, x1, y1);
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.top() < b.top(); });
  const PatternRows rows(state_);
  std::vector<Edge*> active;
  std::size_t nextEdge = 0;
  // The rows above the first edge have nothing to fill.
  const int64_t firstRow = edges.empty() ? clip.top : std::max<int64_t>(clip.top, edges.front().top());
  for (int64_t y = firstRow; y <= clip.bottom && (nextEdge < edges.size() || !active.empty()); ++y) {
    std::erase_if(active, [y](const Edge* e) { return e->end() <= y; });
    for (Edge* e : active) e->step();
    for (; nextEdge < edges.size() && edges[nextEdge].top() <= y; ++nextEdge) {
      edges[nextEdge].startAt(y);
      active.push_back(&edges[nextEdge]);
    }
    for (std::size_t k = 1; k < active.size(); ++k) {  // nearly sorted already
      for (std::size_t m = k; m > 0 && active[m]->before(*active[m - 1]); --m) std::swap(active[m - 1], active[m]);
    }
    for (std::size_t k = 0; k + 1 < active.size(); k += 2) {
      const int64_t a = std::max<int64_t>(active[k]->x(), clip.left);
      const int64_t b = std::min<int64_t>(active[k + 1]->x(), clip.right);
      if (a > b) continue;
      rows.fill(screen_, static_cast<int>(y), static_cast<int>(a), static_cast<int>(b));
      changed_.add(static_cast<int>(a), static_cast<int>(y), static_cast<int>(b), static_cast<int>(y));
    }
  }
  if (state_.color == 0) return;  // the reference pictures show no outline drawn in colour 0
  std::vector<int16_t> closed(polypoints, polypoints + 2 * numpoints);
  closed.push_back(polypoints[0]);
  closed.push_back(polypoints[1]);
  drawpoly(static_cast<int16_t>(numpoints + 1), closed.data());
}

}  // namespace bgi
