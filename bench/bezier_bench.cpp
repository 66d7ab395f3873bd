// The cost of the deepest curve the viewer draws: a count of ZZ is clamped to the depth bound, so
// this is the worst any "Z" command can cost. The goal is well under a millisecond.
#include <benchmark/benchmark.h>

#include "viewer/commands/bezier.h"
#include "viewer/graphics/bgi_device.h"

namespace {

void drawDeepestCurve(benchmark::State& state, uint16_t far) {
  bgi::BgiDevice device;
  int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
  device.initgraph(&driver, &mode, "");
  for (auto _ : state) {
    // Depth 161 (count ZZ) asks for far more than the bound; the drawer clamps it.
    scenova::drawCurve(device, 0, 0, far, 349, 0, far, 639, 349, 1295 >> 3);
  }
}

// Control points on the screen, and control points far outside it (a field of two spaces is 64685).
void BM_DeepestCurveOnScreen(benchmark::State& state) { drawDeepestCurve(state, 639); }
void BM_DeepestCurveFarOff(benchmark::State& state) { drawDeepestCurve(state, 64685); }

BENCHMARK(BM_DeepestCurveOnScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeepestCurveFarOff)->Unit(benchmark::kMicrosecond);

}  // namespace
