// The triplex script's heavy strokes as solid bands: its face draws them as two or three strokes
// side by side, a unit apart, which the classic screens show as one solid band at every size
// (4-5 pixels wide at size 6, where the strokes alone stand 1.7 pixels apart). The face is set on
// a finer grid and the space between strokes side by side is filled with strokes of its own.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "viewer/graphics/fonts/tools/glyph.h"

namespace fontgen::bands {

// Hershey units two strokes side by side lie apart at most (the face's are 1 unit apart, 1.4
// across a diagonal); wider, they are two strokes with a counter between.
inline constexpr double kMostApart = 1.5;
// Hershey units a stretch facing another stroke reaches past the stroke's own ends.
inline constexpr double kPast = 0.5;
// Two strokes closer than this lie on each other and leave nothing to fill.
inline constexpr double kLeastApart = 0.5;

struct Seg {
  double x1, y1, x2, y2;
  int run;
};

inline std::vector<Seg> segmentsOf(const Glyph& g) {
  std::vector<Seg> out;
  int run = 0;
  for (std::size_t i = 2; i < g.points.size(); i += 2) {
    if (g.points[i] == kPenUp) {
      ++run;
      continue;
    }
    if (g.points[i - 2] == kPenUp) continue;
    const Seg s{double(g.points[i - 2]), double(g.points[i - 1]), double(g.points[i]), double(g.points[i + 1]), run};
    if (s.x1 != s.x2 || s.y1 != s.y2) out.push_back(s);
  }
  return out;
}

// The point of segment s nearest (x, y).
inline void nearestOn(const Seg& s, double x, double y, double& nx, double& ny) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  double t = ((x - s.x1) * dx + (y - s.y1) * dy) / (dx * dx + dy * dy);
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  nx = s.x1 + t * dx;
  ny = s.y1 + t * dy;
}

// Within about 15 degrees of each other (the test the stroke joins use).
inline bool parallel(const Seg& a, const Seg& b) {
  const double ax = a.x2 - a.x1, ay = a.y2 - a.y1, bx = b.x2 - b.x1, by = b.y2 - b.y1;
  const double cross = ax * by - ay * bx;
  return 16 * cross * cross < (ax * ax + ay * ay) * (bx * bx + by * by);
}

// Adds to `out` the strokes (grid units) that fill the space between a and b where they run side
// by side: the stretch of a facing b, and across it the lines 1/grid, 2/grid, ... of the way to b.
inline void fillBetween(const Seg& a, const Seg& b, int grid, std::vector<int>& out) {
  const double dx = a.x2 - a.x1, dy = a.y2 - a.y1, len2 = dx * dx + dy * dy;
  const double tb1 = ((b.x1 - a.x1) * dx + (b.y1 - a.y1) * dy) / len2;
  const double tb2 = ((b.x2 - a.x1) * dx + (b.y2 - a.y1) * dy) / len2;
  // A little past a's ends, where the next stroke of its curve takes over, so that no pixel between
  // two such stretches stays open.
  const double past = kPast / std::sqrt(len2);
  const double t0 = std::max(-past, std::min(tb1, tb2)), t1 = std::min(1.0 + past, std::max(tb1, tb2));
  if (t1 <= t0) return;
  const double px0 = a.x1 + t0 * dx, py0 = a.y1 + t0 * dy, px1 = a.x1 + t1 * dx, py1 = a.y1 + t1 * dy;
  double qx0 = 0, qy0 = 0, qx1 = 0, qy1 = 0;
  nearestOn(b, px0, py0, qx0, qy0);
  nearestOn(b, px1, py1, qx1, qy1);
  const double d0 = std::hypot(qx0 - px0, qy0 - py0), d1 = std::hypot(qx1 - px1, qy1 - py1);
  if (std::max(d0, d1) > kMostApart || std::max(d0, d1) < kLeastApart) return;
  for (int k = 1; k < grid; ++k) {
    const double f = double(k) / grid;
    const auto at = [grid](double v) { return static_cast<int>(std::lround(v * grid)); };
    if (!out.empty()) out.insert(out.end(), {kPenUp, kPenUp});
    out.insert(out.end(), {at(px0 + f * (qx0 - px0)), at(py0 + f * (qy0 - py0)), at(px1 + f * (qx1 - px1)),
                           at(py1 + f * (qy1 - py1))});
  }
}

// The glyph on a grid of `grid` units to the Hershey unit, its strokes side by side filled.
inline Glyph banded(const Glyph& g, int grid) {
  Glyph out = g;
  out.left *= grid, out.right *= grid, out.spacingInkLeft *= grid, out.spacingInkRight *= grid;
  for (int& v : out.points) v = v == kPenUp ? v : v * grid;
  const std::vector<Seg> segs = segmentsOf(g);
  std::vector<int> fill;
  for (std::size_t i = 0; i < segs.size(); ++i) {
    for (std::size_t j = 0; j < segs.size(); ++j) {
      if (segs[i].run != segs[j].run && (i < j) && parallel(segs[i], segs[j]))
        fillBetween(segs[i], segs[j], grid, fill);
    }
  }
  // A doubled pen lift: what follows fills bands, which the drawing shows only at the sizes where
  // the strokes part (text_stroked.cpp).
  if (fill.empty() || out.points.empty()) return out;
  out.points.insert(out.points.end(), {kPenUp, kPenUp, kPenUp, kPenUp});
  out.points.insert(out.points.end(), fill.begin(), fill.end());
  return out;
}

// The grid an overrides file asks its face to be banded on ("bands=GRID" on a line of its own;
// 1, no bands, when it asks for none).
inline int bandGrid(const std::string& overrides) {
  std::ifstream in(overrides);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("bands=", 0) == 0) return std::max(1, std::atoi(line.c_str() + 6));
  }
  return 1;
}

}  // namespace fontgen::bands
