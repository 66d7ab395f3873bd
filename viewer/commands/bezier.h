// Cubic Bezier curves drawn as a chain of straight segments, one per step of the "Z" command's count.
#pragma once

#include <cstdint>

#include "viewer/core/viewer_context.h"
#include "viewer/graphics/graphics_device.h"

namespace scenova {

// The most segments one curve is drawn with: a count field can say 65535 (a field read as unsigned), but
// past a few hundred segments a curve on a 640-pixel screen looks the same. The cap bounds one command's
// cost to 4,096 line calls.
inline constexpr uint16_t kMaxCurveSegments = 4096;

// The four control points of one curve, as the command's unsigned fields give them.
struct CurvePoints {
  uint16_t x1, y1, x2, y2, x3, y3, x4, y4;
};

// The curve's point at step k of n (0 <= k <= n, n >= 1): the cubic at t = k / n, computed in double
// precision and truncated to whole pixels. Step 0 is (x1, y1) and step n is (x4, y4), exactly.
void curvePointAt(const CurvePoints& c, uint32_t k, uint32_t n, int16_t& x, int16_t& y);

// moveto the first point, then lineto the curve's points at steps 1 .. segments. Counts 0 and 1 both
// draw one straight line to the fourth point; counts above kMaxCurveSegments are drawn at the cap.
void drawCurve(bgi::GraphicsDevice& device, const CurvePoints& c, uint16_t segments);

// The same, each point worked out just before its line is drawn: the plain way drawCurve stands for,
// kept for the test that they agree.
void drawCurvePlain(bgi::GraphicsDevice& device, const CurvePoints& c, uint16_t segments);

// Level-0 "Z": four control points and the number of segments.
void commandCurve(ViewerContext& ctx, const ScriptCommand& cmd);

}  // namespace scenova
