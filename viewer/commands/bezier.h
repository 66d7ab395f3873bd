// Cubic Bezier curves drawn as chains of straight segments, found by halving the curve in fixed point.
#pragma once

#include <array>
#include <cstdint>

#include "viewer/graphics/graphics_device.h"
#include "viewer/viewer_context.h"

namespace scenova {

// The deepest halving drawn: deeper requests (a count field reaches depth 8191) are clamped to it.
// Depth 10 gives 1,024 segments, more than the screen is wide, so a deeper curve would look the same;
// the worst case is then 2,047 subdivision steps and 1,024 line calls, far below a millisecond.
inline constexpr unsigned kMaxCurveDepth = 10;

// A coordinate times 256: 8 fraction bits. Inputs are below 2^24, so the sum of two stays below 2^25.
struct FixedPoint {
  uint32_t x = 0;
  uint32_t y = 0;
};

// moveto the first point, then 2^depth segments ending at the fourth; depth is clamped to kMaxCurveDepth.
void drawCurve(bgi::GraphicsDevice& device, uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint16_t x3,
               uint16_t y3, uint16_t x4, uint16_t y4, unsigned depth);

// lineto the curve's points at k / 2^depth, k = 1 .. 2^depth, nearest the start first; depth is clamped.
void subdivide(bgi::GraphicsDevice& device, const std::array<FixedPoint, 4>& points, unsigned depth);

// Level-0 "Z": four control points and a count whose eighth is the curve depth.
void commandCurve(ViewerContext& ctx, const ScriptCommand& cmd);

}  // namespace scenova
