// Bezier curves as the art of the time was drawn: the count is the number of straight segments, and each
// segment ends at the cubic's point for an even step of its parameter, truncated to the pixel.
#include "viewer/commands/bezier.h"

#include <algorithm>
#include <array>

#include "viewer/core/meganum.h"

namespace scenova {

namespace {

// The points are convex combinations of 0 .. 65535, so the value fits; the low 16 bits go to the library.
int16_t toPixel(double v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<int32_t>(v))); }

double cubic(double t, double a, double b, double c, double d) {
  // This order of the terms is the one whose rounding matches the reference pictures: a point whose exact
  // value is a whole number can come out just below it and truncate one pixel lower, as theirs did.
  const double u = 1.0 - t;
  return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

}  // namespace

void curvePointAt(const CurvePoints& c, uint32_t k, uint32_t n, int16_t& x, int16_t& y) {
  const double t = static_cast<double>(k) / n;
  x = toPixel(cubic(t, c.x1, c.x2, c.x3, c.x4));
  y = toPixel(cubic(t, c.y1, c.y2, c.y3, c.y4));
}

// The points are worked out a batch at a time before any is drawn: each needs a division whose
// latency, between two line calls, would stall every step; in a batch they overlap (the longest
// curve 1.35 times as fast as drawCurvePlain's, bench/README.md).
void drawCurve(bgi::GraphicsDevice& device, const CurvePoints& c, uint16_t segments) {
  const uint32_t n = std::clamp<uint32_t>(segments, 1, kMaxCurveSegments);
  device.moveto(static_cast<int16_t>(c.x1), static_cast<int16_t>(c.y1));
  constexpr uint32_t kBatch = 64;
  std::array<int16_t, kBatch> xs{}, ys{};
  for (uint32_t first = 1; first <= n; first += kBatch) {
    const uint32_t count = std::min(kBatch, n - first + 1);
    for (uint32_t i = 0; i < count; ++i) curvePointAt(c, first + i, n, xs[i], ys[i]);
    for (uint32_t i = 0; i < count; ++i) device.lineto(xs[i], ys[i]);
  }
}

void drawCurvePlain(bgi::GraphicsDevice& device, const CurvePoints& c, uint16_t segments) {
  const uint32_t n = std::clamp<uint32_t>(segments, 1, kMaxCurveSegments);
  device.moveto(static_cast<int16_t>(c.x1), static_cast<int16_t>(c.y1));
  for (uint32_t k = 1; k <= n; ++k) {
    int16_t x = 0, y = 0;
    curvePointAt(c, k, n, x, y);
    device.lineto(x, y);
  }
}

// Coordinates and count are unsigned: a negative field counts as 65536 plus its value.
void commandCurve(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 18) return;
  auto field = [&cmd](int offset) { return static_cast<uint16_t>(megaNumAt(cmd.text, offset)); };
  const CurvePoints points{field(0), field(2), field(4), field(6), field(8), field(10), field(12), field(14)};
  drawCurve(ctx.device, points, field(16));
}

}  // namespace scenova
