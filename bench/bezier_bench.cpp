// The cost of the costliest curve the viewer draws: any count above the cap is drawn with the cap's
// 4,096 segments, so this is the worst any "Z" command can cost. The goal is well under 50 ms.
#include <benchmark/benchmark.h>

#include "viewer/commands/bezier.h"
#include "viewer/graphics/bgi_device.h"

namespace {

void drawLongestCurve(benchmark::State& state, uint16_t far) {
  bgi::BgiDevice device;
  int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
  device.initgraph(&driver, &mode, "");
  const scenova::CurvePoints points{0, 0, far, 349, 0, far, 639, 349};
  for (auto _ : state) {
    scenova::drawCurve(device, points, 65535);
  }
}

// Control points on the screen, and control points far outside it (a field of two spaces is 64685), so
// that segments cross the whole screen.
void BM_LongestCurveOnScreen(benchmark::State& state) { drawLongestCurve(state, 639); }
void BM_LongestCurveFarOff(benchmark::State& state) { drawLongestCurve(state, 64685); }

BENCHMARK(BM_LongestCurveOnScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongestCurveFarOff)->Unit(benchmark::kMicrosecond);

}  // namespace
