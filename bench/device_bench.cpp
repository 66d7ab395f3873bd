// Speed of the device's drawing families, each against a plain clear of the framebuffer measured
// in the same run: lines (also far off the screen), a 255-point crossing polygon, a full-screen
// flood fill, 64 x 64 image blocks (kept or not, and one 61 wide), and the conic and text families.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/fonts/builtin_fonts.h"

namespace {

// A device of each form (bgi::Forms), started once.
bgi::BgiDevice& startedDevice(bgi::Forms forms = bgi::Forms::kFast) {
  static bgi::BgiDevice fast(bgi::Forms::kFast), plain(bgi::Forms::kPlain);
  static bool started = false;
  if (!started) {
    for (bgi::BgiDevice* d : {&fast, &plain}) {
      int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
      d->initgraph(&driver, &mode, "");
      bgi::registerBuiltinFonts(*d);
    }
    started = true;
  }
  bgi::BgiDevice& device = forms == bgi::Forms::kPlain ? plain : fast;
  device.setviewport(0, 0, bgi::kMaxX, bgi::kMaxY, 1);
  device.setwritemode(bgi::COPY_PUT);
  device.setcolor(15);
  device.setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  device.setfillstyle(bgi::SOLID_FILL, 7);
  return device;
}

void BM_ClearDevice(benchmark::State& state) {
  auto& device = startedDevice();
  for (auto _ : state) {
    device.cleardevice();
    benchmark::DoNotOptimize(device.framebuffer().pixels.data());
  }
}
BENCHMARK(BM_ClearDevice);

void BM_LineAcrossTheScreen(benchmark::State& state) {
  auto& device = startedDevice();
  device.setlinestyle(bgi::DASHED_LINE, 0, static_cast<int16_t>(state.range(0)));
  for (auto _ : state) device.line(0, 0, 639, 349);
}
BENCHMARK(BM_LineAcrossTheScreen)->Arg(bgi::NORM_WIDTH)->Arg(bgi::THICK_WIDTH);

// Mostly off the screen: must cost about what the visible part costs.
void BM_LineFarOffTheScreen(benchmark::State& state) {
  auto& device = startedDevice();
  for (auto _ : state) device.line(-32768, -32000, 32767, 32000);
}
BENCHMARK(BM_LineFarOffTheScreen);

void BM_Fillpoly255Crossing(benchmark::State& state) {
  auto& device = startedDevice();
  std::vector<int16_t> points;
  for (int i = 0; i < 255; ++i) {
    points.push_back(static_cast<int16_t>((i * 7919) % 640));
    points.push_back(static_cast<int16_t>((i * 104729) % 350));
  }
  for (auto _ : state) device.fillpoly(255, points.data());
}
BENCHMARK(BM_Fillpoly255Crossing);

void BM_FloodFillFullScreen(benchmark::State& state) {
  auto& device = startedDevice();
  device.setfillstyle(bgi::INTERLEAVE_FILL, 3);
  device.cleardevice();
  // The screen never holds the border colour 15, so every round fills all of it again.
  for (auto _ : state) device.floodfill(320, 175, 15);
}
BENCHMARK(BM_FloodFillFullScreen);

void BM_GetImage64(benchmark::State& state) {
  auto& device = startedDevice();
  std::vector<uint8_t> block(device.imagesize(0, 0, 63, 63));
  for (auto _ : state) {
    device.getimage(100, 100, 163, 163, block);
    benchmark::DoNotOptimize(block.data());
  }
}
BENCHMARK(BM_GetImage64);

void BM_PutImage64(benchmark::State& state) {
  auto& device = startedDevice();
  std::vector<uint8_t> block(device.imagesize(0, 0, 63, 63));
  device.getimage(100, 100, 163, 163, block);
  for (auto _ : state) device.putimage(300, 200, block, static_cast<int16_t>(state.range(0)));
}
BENCHMARK(BM_PutImage64)->Arg(bgi::OP_COPY)->Arg(bgi::OP_XOR);

// A block that is not the one getimage took last (a picture's earlier block), built from its bit planes.
void BM_PutImage64NotKept(benchmark::State& state) {
  auto& device = startedDevice();
  std::vector<uint8_t> block(device.imagesize(0, 0, 63, 63)), other(block.size());
  device.getimage(100, 100, 163, 163, block);
  device.putpixel(0, 0, static_cast<int16_t>(device.getpixel(0, 0) ^ 1));  // so that the two blocks differ
  device.getimage(0, 0, 63, 63, other);
  for (auto _ : state) device.putimage(300, 200, block, static_cast<int16_t>(state.range(0)));
}
BENCHMARK(BM_PutImage64NotKept)->Arg(bgi::OP_COPY)->Arg(bgi::OP_XOR);

// A block whose width is not a whole number of groups: its last groups go eight pixels at a time.
void BM_GetImage61(benchmark::State& state) {
  auto& device = startedDevice();
  std::vector<uint8_t> block(device.imagesize(0, 0, 60, 63));
  for (auto _ : state) {
    device.getimage(101, 100, 161, 163, block);
    benchmark::DoNotOptimize(block.data());
  }
}
BENCHMARK(BM_GetImage61);

void BM_Circle(benchmark::State& state) {
  auto& device = startedDevice();
  for (auto _ : state) device.circle(320, 175, 150);
}
BENCHMARK(BM_Circle);

void BM_FillEllipse(benchmark::State& state) {
  auto& device = startedDevice();
  for (auto _ : state) device.fillellipse(320, 175, 200, 120);
}
BENCHMARK(BM_FillEllipse);

// Argument 1: the device's plain form (glyphs placed and walked at every draw).
void BM_OuttextxyStrokedSize4(benchmark::State& state) {
  auto& device = startedDevice(state.range(0) != 0 ? bgi::Forms::kPlain : bgi::Forms::kFast);
  device.settextstyle(bgi::TRIPLEX_FONT, bgi::HORIZ_DIR, 4);
  for (auto _ : state) device.outtextxy(10, 100, "The quick brown fox");
}
BENCHMARK(BM_OuttextxyStrokedSize4)->Arg(0)->Arg(1);

}  // namespace
