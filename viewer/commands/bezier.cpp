// Bezier curves by de Casteljau halving at one half, with truncating fixed-point averages, walked with
// an explicit stack so that no input can make the call stack deep.
#include "viewer/commands/bezier.h"

#include <algorithm>

#include "viewer/commands/meganum.h"

namespace scenova {

namespace {

struct CurvePiece {
  std::array<FixedPoint, 4> p;
  unsigned depth = 0;
};

FixedPoint average(FixedPoint a, FixedPoint b) { return {(a.x + b.x) >> 1, (a.y + b.y) >> 1}; }

// Whole pixels, fraction dropped (values are non-negative); the low 16 bits go to the library.
int16_t toPixel(uint32_t fixed) { return static_cast<int16_t>(static_cast<uint16_t>(fixed >> 8)); }

}  // namespace

void subdivide(bgi::GraphicsDevice& device, const std::array<FixedPoint, 4>& points, unsigned depth) {
  // Each step pops one piece and pushes its two halves, so the stack never holds more than depth + 1.
  std::array<CurvePiece, kMaxCurveDepth + 1> stack;
  std::size_t top = 0;
  stack[top++] = {points, std::min(depth, kMaxCurveDepth)};
  while (top > 0) {
    const CurvePiece piece = stack[--top];
    const auto& [a, b, c, d] = piece.p;
    if (piece.depth == 0) {
      device.lineto(toPixel(d.x), toPixel(d.y));
      continue;
    }
    const FixedPoint ab = average(a, b), bc = average(b, c), cd = average(c, d);
    const FixedPoint abc = average(ab, bc), bcd = average(bc, cd);
    const FixedPoint m = average(abc, bcd);
    // The far half goes below the near half, so the near half is drawn first.
    stack[top++] = {{m, bcd, cd, d}, piece.depth - 1};
    stack[top++] = {{a, ab, abc, m}, piece.depth - 1};
  }
}

void drawCurve(bgi::GraphicsDevice& device, uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint16_t x3,
               uint16_t y3, uint16_t x4, uint16_t y4, unsigned depth) {
  device.moveto(static_cast<int16_t>(x1), static_cast<int16_t>(y1));
  auto fixed = [](uint16_t x, uint16_t y) { return FixedPoint{uint32_t{x} << 8, uint32_t{y} << 8}; };
  subdivide(device, {fixed(x1, y1), fixed(x2, y2), fixed(x3, y3), fixed(x4, y4)}, depth);
}

// Coordinates and count are unsigned: a negative field counts as 65536 plus its value.
void commandCurve(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 18) return;
  auto field = [&cmd](int offset) { return static_cast<uint16_t>(megaNumAt(cmd.text, offset)); };
  drawCurve(ctx.device, field(0), field(2), field(4), field(6), field(8), field(10), field(12), field(14),
            field(16) >> 3);
}

}  // namespace scenova
