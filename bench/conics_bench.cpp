// Speed of the conics: circle, fillellipse and pieslice of radius 100 on the screen, and of
// radius 32767 centred off the screen so that only a sliver shows; thick forms too.
#include <benchmark/benchmark.h>

#include "viewer/graphics/bgi_device.h"

namespace {

bgi::BgiDevice& device() {
  static bgi::BgiDevice d = [] {
    bgi::BgiDevice dev;
    int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
    dev.initgraph(&driver, &mode, "");
    dev.setfillstyle(bgi::HATCH_FILL, 4);
    return dev;
  }();
  return d;
}

void setThickness(int16_t t) { device().setlinestyle(bgi::SOLID_LINE, 0, t); }

void BM_Circle100(benchmark::State& s) {
  setThickness(static_cast<int16_t>(s.range(0)));
  for (auto _ : s) device().circle(320, 175, 100);
}
void BM_FillEllipse100(benchmark::State& s) {
  setThickness(static_cast<int16_t>(s.range(0)));
  for (auto _ : s) device().fillellipse(320, 175, 100, 77);
}
void BM_PieSlice100(benchmark::State& s) {
  setThickness(static_cast<int16_t>(s.range(0)));
  for (auto _ : s) device().pieslice(320, 175, 30, 300, 100);
}
// Centre far to the left: only the right end of the figure crosses the screen.
void BM_CircleHugeOffScreen(benchmark::State& s) {
  setThickness(static_cast<int16_t>(s.range(0)));
  for (auto _ : s) device().circle(-32000, 175, 32767);
}
void BM_FillEllipseHugeOffScreen(benchmark::State& s) {
  setThickness(static_cast<int16_t>(s.range(0)));
  for (auto _ : s) device().fillellipse(-32000, 175, 32767, 32767);
}
void BM_PieSliceHugeOffScreen(benchmark::State& s) {
  setThickness(static_cast<int16_t>(s.range(0)));
  for (auto _ : s) device().pieslice(-32000, 175, 300, 60, 32767);
}
// Centre on the screen, whole screen covered by the fill.
void BM_FillEllipseHugeCovering(benchmark::State& s) {
  setThickness(static_cast<int16_t>(s.range(0)));
  for (auto _ : s) device().fillellipse(320, 175, 32767, 32767);
}

}  // namespace

BENCHMARK(BM_Circle100)->Arg(1)->Arg(3);
BENCHMARK(BM_FillEllipse100)->Arg(1)->Arg(3);
BENCHMARK(BM_PieSlice100)->Arg(1)->Arg(3);
BENCHMARK(BM_CircleHugeOffScreen)->Arg(1)->Arg(3);
BENCHMARK(BM_FillEllipseHugeOffScreen)->Arg(1)->Arg(3);
BENCHMARK(BM_PieSliceHugeOffScreen)->Arg(1)->Arg(3);
BENCHMARK(BM_FillEllipseHugeCovering)->Arg(1);
