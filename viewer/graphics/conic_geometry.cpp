// Closed forms of the stepped ellipse and the arc sweep test (see conic_geometry.h).
#include "viewer/graphics/conic_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace bgi {

namespace {

// Radii reach 32767, so squared terms times squared terms need more than 64 bits.
using Wide = __int128;

// The largest v in [lo, hi] with pred(v), or lo - 1 when none; pred must be true then false.
template <typename Pred>
int lastTrue(int lo, int hi, Pred pred) {
  int found = lo - 1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    if (pred(mid)) {
      found = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return found;
}

}  // namespace

EllipseQuadrant::EllipseQuadrant(int a, int b) : a_(std::max(a, 0)), b_(std::max(b, 0)) {
  if (b_ == 0) {  // a flat ellipse is a horizontal line; stepping would give only its centre
    xs_ = a_ + 1;
    ys_ = -1;
    return;
  }
  constexpr int kHundredths = 100;
  const Wide aa = Wide{a_} * a_, bb = Wide{b_} * b_;
  if (a_ == 0) {  // a vertical line: the plain equation b^2 x^2 + a^2 y^2 = a^2 b^2 is all zero
    ca_ = bb;
  } else if (a_ >= b_) {
    ca_ = kHundredths;
    cb_ = kHundredths * aa / bb;
    cc_ = kHundredths * aa;
  } else {
    ca_ = kHundredths * bb / aa;
    cb_ = kHundredths;
    cc_ = kHundredths * bb;
  }
  // The incremental algorithm leaves the flat part at the first column whose pixel has
  // A x >= B y; both sides only grow (x) or shrink (y) along the quadrant.
  xs_ = lastTrue(0, a_, [&](int x) { return ca_ * x < cb_ * steppedY(x); }) + 1;
  ys_ = steppedY(xs_);
}

// The row the incremental algorithm stands on at column x: it steps down at most one row per
// column, so where the curve drops faster it lags one row behind the rounded height.
int EllipseQuadrant::steppedY(int x) const {
  const int y = yForColumn(x);
  return x == 0 ? y : std::max(y, yForColumn(x - 1) - 1);
}

// The y of column x whose point lies nearest the curve by the residual |F(x, y)|; a tie keeps
// the higher row. Since F grows with y, y is still at or above the nearest row while
// F(x, y) + F(x, y - 1) <= 0. The stepping starts at (0, b) and never climbs, so y <= b even
// where the curve runs higher.
int EllipseQuadrant::yForColumn(int x) const {
  const Wide limit = 2 * cc_ - 2 * ca_ * x * x;
  const int y = lastTrue(1, b_, [&](int v) { return cb_ * (Wide{v} * v + Wide{v - 1} * (v - 1)) <= limit; });
  return std::max(y, 0);
}

// The x of row y nearest the curve by the residual; a tie keeps the inner column. The next
// column out is nearer while F(x, y) + F(x + 1, y) < 0. A tall ellipse's curve may run wider
// than a; its pixels stop at a.
int EllipseQuadrant::xForRow(int y) const {
  const Wide limit = 2 * cc_ - 2 * cb_ * y * y;
  return lastTrue(0, a_ - 1, [&](int v) { return ca_ * (Wide{v} * v + Wide{v + 1} * (v + 1)) < limit; }) + 1;
}

int EllipseQuadrant::columnY(int x) const { return yForColumn(x); }

// Along the steep part the incremental algorithm moves out by at most one column per row from
// the column where the part began, so its pixel is the rounded half-width unless it lags.
int EllipseQuadrant::rowX(int y) const { return std::min(std::max(xs_, xForRow(y)), xs_ + (ys_ - y)); }

int EllipseQuadrant::rowExtent(int y) const {
  if (y <= ys_) return rowX(y);
  // Above the steep part: the last flat column still standing at height y or more.
  return std::max(lastTrue(0, xs_ - 1, [&](int x) { return yForColumn(x) >= y; }), 0);
}

// The point's direction once both radii are scaled to one; a zero radius counts as one so
// that a flat figure's points still lie at 0, 90, 180 or 270 degrees.
double parameterAngle(int x, int y, int a, int b) {
  const double ax = static_cast<double>(x) * std::max(b, 1);
  const double ay = static_cast<double>(y) * std::max(a, 1);
  const double deg = std::atan2(ay, ax) * 180.0 / std::numbers::pi;
  return deg < 0 ? deg + 360.0 : deg;
}

namespace {
// Cosine and sine of each whole degree 0..359 in 1/16384ths, rounded to nearest: made once, as
// a thick curve asks for every degree of its arc.
struct UnitVertex {
  int32_t c, s;
};
const std::array<UnitVertex, 360>& unitVertices() {
  static const std::array<UnitVertex, 360> table = [] {
    constexpr double kOne = 16384.0;
    std::array<UnitVertex, 360> t{};
    for (std::size_t deg = 0; deg < t.size(); ++deg) {
      const double rad = static_cast<double>(deg) * std::numbers::pi / 180.0;
      t[deg] = {static_cast<int32_t>(std::lround(std::cos(rad) * kOne)),
                static_cast<int32_t>(std::lround(std::sin(rad) * kOne))};
    }
    return t;
  }();
  return table;
}
}  // namespace

ConicPoint ellipseVertex(int deg, int a, int b) {
  // A negative angle is the mirror of its size: cosine even, sine odd, rounding symmetric.
  const int d = deg % 360;
  const UnitVertex v = unitVertices()[static_cast<std::size_t>(d < 0 ? -d : d)];
  const int64_t c = v.c, s = d < 0 ? -int64_t{v.s} : v.s;
  // Shifting a negative product right rounds it down, as the original's shifts did.
  return {static_cast<int>((a * c) >> 14), static_cast<int>((b * s) >> 14)};
}

ArcSweep::ArcSweep(int startDeg, int endDeg, int a, int b) : a_(a), b_(b) {
  auto mod360 = [](int d) { return ((d % 360) + 360) % 360; };
  start_ = mod360(startDeg);
  int end = mod360(endDeg);
  if (end < start_ || (end == start_ && endDeg != startDeg)) end += 360;
  sweep_ = end - start_;
  if (full()) return;
  const ConicPoint s = ellipseVertex(start_, a, b), e = ellipseVertex(start_ + sweep_, a, b);
  first_ = s;
  from_ = parameterAngle(s.x, s.y, a, b);
  span_ = parameterAngle(e.x, e.y, a, b) - from_;
  if (span_ < 0) span_ += 360.0;
  // Rounded-down vertices can cross over for tiny arcs or tiny radii; keep the arc's sense.
  if (sweep_ <= 180 && span_ > 270.0) span_ = 0.0;
  if (sweep_ >= 180 && span_ < 90.0) span_ = 360.0;
}

namespace {
// Is (x, y) on the very direction of the vertex v, but further out? The vertices are rounded
// down, so one may fall a pixel inside the curve: an arc starting at 4 degrees on an ellipse
// 15 wide starts at (14, 0), and the curve's own pixel (15, 0) lies before it.
bool beyond(int x, int y, ConicPoint v) {
  if (v.x == 0 && v.y == 0) return false;
  const long long cross = static_cast<long long>(v.x) * y - static_cast<long long>(v.y) * x;
  const long long dot = static_cast<long long>(v.x) * x + static_cast<long long>(v.y) * y;
  return cross == 0 && dot > 0 &&
         static_cast<long long>(x) * x + static_cast<long long>(y) * y >
             static_cast<long long>(v.x) * v.x + static_cast<long long>(v.y) * v.y;
}
}  // namespace

bool ArcSweep::contains(int x, int y) const {
  if (full() || (x == 0 && y == 0)) return true;
  if (beyond(x, y, first_)) return false;
  double along = parameterAngle(x, y, a_, b_) - from_;
  if (along < 0) along += 360.0;
  return along <= span_;
}

}  // namespace bgi
