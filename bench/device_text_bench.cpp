// Speed of text: a 1,023-character text in every font at size 10, both directions (the goal is
// well under 50 ms for the whole set), and a screenful of small bitmap text.
#include <benchmark/benchmark.h>

#include <string>

#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/fonts/builtin_fonts.h"

namespace {

std::string longText() {
  std::string text;
  for (int i = 0; text.size() < 1023; ++i) text += static_cast<char>(33 + i % 94);
  return text;
}

void startDevice(bgi::BgiDevice& device) {
  int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
  bgi::registerBuiltinFonts(device);
  device.initgraph(&driver, &mode, "");
  device.setcolor(15);
}

// Argument 1: the device's plain form (glyphs placed and walked at every draw, not kept as pixels).
void BM_LongTextEveryFontSize10BothDirections(benchmark::State& state) {
  bgi::BgiDevice device(state.range(0) != 0 ? bgi::Forms::kPlain : bgi::Forms::kFast);
  startDevice(device);
  const std::string text = longText();
  for (auto _ : state) {
    for (int16_t font = 0; font <= bgi::kStrokedFontCount; ++font) {
      for (int16_t direction : {bgi::HORIZ_DIR, bgi::VERT_DIR}) {
        device.settextstyle(font, direction, 10);
        device.outtextxy(100, 300, text);
        benchmark::DoNotOptimize(device.textwidth(text));
      }
    }
  }
}
BENCHMARK(BM_LongTextEveryFontSize10BothDirections)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ScreenOfBitmapText(benchmark::State& state) {
  bgi::BgiDevice device;
  startDevice(device);
  const std::string line = longText().substr(0, 80);
  for (auto _ : state) {
    for (int16_t y = 0; y < 350; y += 8) device.outtextxy(0, y, line);
  }
}
BENCHMARK(BM_ScreenOfBitmapText)->Unit(benchmark::kMicrosecond);

}  // namespace
