// The pie slice's region (see conic_slice.h), in exact integer arithmetic.
#include "viewer/graphics/conic_slice.h"

#include <cmath>
#include <numbers>

#include "viewer/graphics/int_division.h"

namespace bgi {

namespace {

constexpr int64_t kFar = 1LL << 40;  // beyond any coordinate a row can have

// The integers x with k x <= m, as an inclusive range (empty when from > to).
struct Range {
  int64_t from, to;
};
Range atMost(int64_t k, int64_t m) {
  if (k > 0) return {-kFar, floorDiv(m, k)};
  if (k < 0) return {ceilDiv(m, k), kFar};
  return m >= 0 ? Range{-kFar, kFar} : Range{1, 0};
}
Range both(Range l, Range r) { return {std::max(l.from, r.from), std::min(l.to, r.to)}; }

// The direction of the vertex at a whole degree before rounding down, in 1/16384 pixel, with
// the same sines and cosines as ellipseVertex().
void rayOf(int deg, int a, int b, int64_t& dx, int64_t& dy) {
  const double rad = (deg % 360) * std::numbers::pi / 180.0;
  dx = static_cast<int64_t>(a) * std::lround(std::cos(rad) * 16384.0);
  dy = static_cast<int64_t>(b) * std::lround(std::sin(rad) * 16384.0);
}

}  // namespace

SliceRegion::SliceRegion(const ArcSweep& sweep, int a, int b)
    : sweep_(sweep.full() ? 360 : sweep.endDeg() - sweep.startDeg()) {
  rayOf(sweep.startDeg(), a, b, wsx_, wsy_);
  rayOf(sweep.endDeg(), a, b, wex_, wey_);
  const ConicPoint s = ellipseVertex(sweep.startDeg(), a, b), e = ellipseVertex(sweep.endDeg(), a, b);
  // On tiny radii the rounded-down vertices can fall on the centre or cross over; the
  // unrounded rays then keep the slice's sense.
  const int64_t turn = static_cast<int64_t>(s.x) * e.y - static_cast<int64_t>(s.y) * e.x;
  const bool degenerate = (s.x == 0 && s.y == 0) || (e.x == 0 && e.y == 0) || (sweep_ < 180 && turn < 0) ||
                          (sweep_ > 180 && sweep_ < 360 && turn > 0);
  if (degenerate) {
    sx_ = wsx_, sy_ = wsy_, ex_ = wex_, ey_ = wey_;
  } else {
    sx_ = s.x, sy_ = s.y, ex_ = e.x, ey_ = e.y;
  }
}

// Inside a sweep of up to 180 degrees: left of the start ray and right of the end ray. A wider
// sweep is everything but the open wedge from the end ray round to the start ray.
int SliceRegion::exactRuns(int y, Run out[2]) const {
  if (sweep_ <= 180) {
    const Range r = both(atMost(sy_, sx_ * y), atMost(-ey_, -ex_ * y));
    if (r.from > r.to) return 0;
    out[0] = {r.from, r.to};
    return 1;
  }
  const Range gap = both(atMost(ey_, ex_ * y - 1), atMost(-sy_, -sx_ * y - 1));
  if (gap.from > gap.to) {
    out[0] = {-kFar, kFar};
    return 1;
  }
  out[0] = {-kFar, gap.from - 1};
  out[1] = {gap.to + 1, kFar};
  return 2;
}

bool SliceRegion::crossing(int64_t dx, int64_t dy, int y, Run& out) {
  if (y == 0) {  // every ray starts at the centre
    out = {0, 0};
    return true;
  }
  // Only rows above the centre are widened: below it the fill stays within the edges.
  if (y < 0 || dy <= 0) return false;
  out = {floorDiv(dx * y, dy), ceilDiv(dx * y, dy)};
  return true;
}

bool SliceRegion::touches(int x, int y) const {
  if (full()) return true;
  Run runs[2];
  for (int i = 0, n = exactRuns(y, runs); i < n; ++i) {
    if (x >= runs[i].from && x <= runs[i].to) return true;
  }
  Run near{};
  for (auto [dx, dy] : {std::pair{wsx_, wsy_}, std::pair{wex_, wey_}}) {
    if (crossing(dx, dy, y, near) && x >= near.from && x <= near.to) return true;
  }
  return false;
}

}  // namespace bgi
