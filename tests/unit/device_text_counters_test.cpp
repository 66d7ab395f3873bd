// Every stroked glyph holds the fills seeded in its counters at every size: the enclosed areas of
// each glyph of fonts 1-10 (characters 33-126 and 128-255, both directions) are found at the large
// sizes, and a fill seeded at each one's scaled middle must stay inside the glyph at sizes 1-10.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/device_text_support.h"
#include "viewer/graphics/text_layout.h"

namespace {

constexpr int kOriginX = 320, kOriginY = 175;  // glyphs drawn centred here, so size 10 fits
constexpr int kReferenceSizes[] = {10, 9, 8, 7};

// A window of the screen around a drawn glyph: its ink box grown by a ring of one pixel, so a
// 4-connected fill that reaches the ring has left the glyph's box.
struct Window {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<uint8_t> ink;
  bool inkAt(int x, int y) const { return ink[static_cast<std::size_t>(y - top) * width + (x - left)] != 0; }
  bool contains(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
};

// Draws `c` in white (or erases it in black) centred on the origin.
void drawGlyph(bgi::BgiDevice& device, int font, int dir, int size, unsigned char c, int color) {
  device.setcolor(static_cast<int16_t>(color));
  device.settextstyle(static_cast<int16_t>(font), static_cast<int16_t>(dir), static_cast<int16_t>(size));
  device.outtextxy(kOriginX, kOriginY, std::string(1, static_cast<char>(c)));
}

// The glyph's ink box, looked for within `reach` pixels of the origin.
device_text_test::Box inkNearOrigin(const bgi::BgiDevice& device, int reach) {
  const int left = std::max(kOriginX - reach, 0), right = std::min(kOriginX + reach, bgi::kScreenWidth - 1);
  const int top = std::max(kOriginY - reach, 0), bottom = std::min(kOriginY + reach, bgi::kScreenHeight - 1);
  device_text_test::Box box{right + 1, bottom + 1, -1, -1};
  for (int y = top; y <= bottom; ++y) {
    const uint8_t* row = &device.framebuffer().pixels[static_cast<std::size_t>(y) * bgi::kScreenWidth];
    const uint8_t* first = std::find_if(row + left, row + right + 1, [](uint8_t p) { return p != 0; });
    if (first == row + right + 1) continue;
    const uint8_t* last = std::find_if(std::make_reverse_iterator(row + right + 1), std::make_reverse_iterator(first),
                                       [](uint8_t p) { return p != 0; })
                              .base() -
                          1;
    box.left = std::min(box.left, static_cast<int>(first - row));
    box.right = std::max(box.right, static_cast<int>(last - row));
    box.top = std::min(box.top, y);
    box.bottom = y;
  }
  return box.right < 0 ? device_text_test::Box{} : box;
}

// Pixels from the origin that a glyph of the font may reach at the size: 48 Hershey units.
int reachOf(int font, int size) {
  const bgi::text_layout::StrokeScale scale = bgi::text_layout::strokeScale(*bgi::builtinStrokedFont(font), size);
  return std::max(scale.x.apply(48), scale.y.apply(48)) + 2;
}

Window windowOf(const bgi::BgiDevice& device, int reach) {
  const device_text_test::Box box = inkNearOrigin(device, reach);
  Window w;
  if (box.empty()) return w;
  w.left = box.left - 1;
  w.top = box.top - 1;
  w.width = box.right - box.left + 3;
  w.height = box.bottom - box.top + 3;
  w.ink.assign(static_cast<std::size_t>(w.width) * w.height, 0);
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      w.ink[static_cast<std::size_t>(y - w.top) * w.width + (x - w.left)] = device.framebuffer().at(x, y) != 0;
    }
  }
  return w;
}

// Labels the window's 4-connected areas of no ink: 0 for ink, 1 for the area joined to the ring,
// 2, 3, ... for the enclosed ones. Work list, no recursion.
std::vector<int> areas(const Window& w, int& count) {
  std::vector<int> label(w.ink.size(), -1);
  const auto flood = [&](int start, int id) {
    std::vector<int> todo{start};
    label[start] = id;
    while (!todo.empty()) {
      const int i = todo.back();
      todo.pop_back();
      const int x = i % w.width, y = i / w.width;
      const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& n : next) {
        if (n[0] < 0 || n[1] < 0 || n[0] >= w.width || n[1] >= w.height) continue;
        const int j = n[1] * w.width + n[0];
        if (label[j] == -1 && !w.ink[j]) label[j] = id, todo.push_back(j);
      }
    }
  };
  for (std::size_t i = 0; i < w.ink.size(); ++i) {
    if (w.ink[i]) label[i] = 0;
  }
  flood(0, 1);  // the ring is never ink
  count = 2;
  for (std::size_t i = 0; i < w.ink.size(); ++i) {
    if (label[i] == -1) flood(static_cast<int>(i), count++);
  }
  return label;
}

// A counter's seed: the pixel of the area deepest inside it (farthest from ink, in 4-steps), as an
// offset from the origin at the size it was found at.
struct Seed {
  int dx, dy, size, depth;
};

// The deepest pixel of each enclosed area at least 3 steps deep: slivers where strokes meet or run
// side by side are no counters, and a narrower area is too thin to place a seed in at every size.
std::vector<Seed> countersAt(const Window& w, int size) {
  int count = 0;
  const std::vector<int> label = areas(w, count);
  std::vector<int> depth(label.size(), 0);
  std::vector<int> todo;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == 0) todo.push_back(static_cast<int>(i));
  }
  for (std::size_t k = 0; k < todo.size(); ++k) {  // breadth first from the ink
    const int i = todo[k], x = i % w.width, y = i / w.width;
    const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& n : next) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= w.width || n[1] >= w.height) continue;
      const int j = n[1] * w.width + n[0];
      if (label[j] > 1 && depth[j] == 0) depth[j] = depth[i] + 1, todo.push_back(j);
    }
  }
  std::vector<Seed> seeds;
  for (int id = 2; id < count; ++id) {
    int best = -1;
    for (std::size_t i = 0; i < label.size(); ++i) {
      if (label[i] == id && (best < 0 || depth[i] > depth[best])) best = static_cast<int>(i);
    }
    if (depth[best] < 3) continue;
    seeds.push_back({w.left + best % w.width - kOriginX, w.top + best / w.width - kOriginY, size, depth[best]});
  }
  return seeds;
}

// How much larger a glyph is drawn at `size` than at the seed's size.
double growth(const Seed& seed, int size) {
  const bgi::Ratio from = bgi::kStrokeSizeScale[seed.size], to = bgi::kStrokeSizeScale[size];
  return static_cast<double>(to.mul) * from.div / (static_cast<double>(to.div) * from.mul);
}

// The seed's offset scaled to another character size.
void scaled(const Seed& seed, int size, int& x, int& y) {
  const double k = growth(seed, size);
  x = kOriginX + static_cast<int>(std::lround(seed.dx * k));
  y = kOriginY + static_cast<int>(std::lround(seed.dy * k));
}

// True when a 4-connected fill from (x, y) over the window's non-ink pixels reaches its ring.
bool escapes(const Window& w, int x, int y) {
  if (!w.contains(x, y)) return true;
  int count = 0;
  const std::vector<int> label = areas(w, count);
  return label[static_cast<std::size_t>(y - w.top) * w.width + (x - w.left)] == 1;
}

// The glyph's counters over the reference sizes: one seed per enclosed area, an area already
// seeded at a larger size counted once.
std::vector<Seed> referenceCounters(bgi::BgiDevice& device, int font, int dir, unsigned char c) {
  std::vector<Seed> seeds;
  for (int size : kReferenceSizes) {
    drawGlyph(device, font, dir, size, c, 15);
    const Window w = windowOf(device, reachOf(font, size));
    drawGlyph(device, font, dir, size, c, 0);
    if (w.ink.empty()) continue;
    int count = 0;
    const std::vector<int> label = areas(w, count);
    for (const Seed& found : countersAt(w, size)) {
      const int id =
          label[static_cast<std::size_t>(found.dy + kOriginY - w.top) * w.width + found.dx + kOriginX - w.left];
      bool known = false;
      for (const Seed& s : seeds) {
        int x = 0, y = 0;
        scaled(s, size, x, y);
        known |= w.contains(x, y) && label[static_cast<std::size_t>(y - w.top) * w.width + (x - w.left)] == id;
      }
      if (!known) seeds.push_back(found);
    }
  }
  return seeds;
}

// Glyphs whose counter the face leaves open at some size by design: the gothic face keeps its gaps
// (the classic screens fill through them), and its "Q" opens at size 10 a counter smaller sizes close.
struct OpenByDesign {
  int font, code;
};
constexpr OpenByDesign kOpenByDesign[] = {{bgi::GOTHIC_FONT, 'Q'}};

bool openByDesign(int font, int code) {
  for (const OpenByDesign& o : kOpenByDesign) {
    if (o.font == font && o.code == code) return true;
  }
  return false;
}

// For each seed, the sizes (" 8 9 10") at which a fill from it leaves the glyph's box.
std::vector<std::string> leakingSizes(bgi::BgiDevice& device, int font, int dir, unsigned char c,
                                      const std::vector<Seed>& seeds) {
  std::vector<std::string> leaks(seeds.size());
  for (int size = 1; size <= 10; ++size) {
    drawGlyph(device, font, dir, size, c, 15);
    const Window w = windowOf(device, reachOf(font, size));
    drawGlyph(device, font, dir, size, c, 0);
    for (std::size_t k = 0; k < seeds.size(); ++k) {
      // A counter drawn less than 2 steps deep may close up, or its seed (placed to a pixel) miss
      // it; scripts seed only counters they can see.
      if (seeds[k].depth * growth(seeds[k], size) < 2) continue;
      int x = 0, y = 0;
      scaled(seeds[k], size, x, y);
      if (w.contains(x, y) && w.inkAt(x, y)) continue;  // the counter has closed up
      if (escapes(w, x, y)) leaks[k] += " " + std::to_string(size);
    }
  }
  return leaks;
}

// "font F dir D 'c' (code) seed (dx,dy)@size: sizes ..." for every counter that leaks, over the
// codes whose remainder by `stride` is the font's (stride 1: every code).
std::string sweepFont(int font, int stride) {
  std::ostringstream failures;
  bgi::BgiDevice device;
  device_text_test::start(device);
  device.settextjustify(bgi::CENTER_TEXT, bgi::CENTER_TEXT);
  for (int dir : {bgi::HORIZ_DIR, bgi::VERT_DIR}) {
    for (int code = 33; code <= 255; ++code) {
      if (code % stride != font % stride || code == 127 || openByDesign(font, code)) continue;
      const auto c = static_cast<unsigned char>(code);
      const std::vector<Seed> seeds = referenceCounters(device, font, dir, c);
      if (seeds.empty()) continue;
      const std::vector<std::string> leaks = leakingSizes(device, font, dir, c, seeds);
      for (std::size_t k = 0; k < seeds.size(); ++k) {
        if (leaks[k].empty()) continue;
        failures << "font " << font << (dir == bgi::VERT_DIR ? " vert " : " horiz ") << code << " '"
                 << (code < 127 ? std::string(1, static_cast<char>(code)) : std::string("?")) << "' seed ("
                 << seeds[k].dx << "," << seeds[k].dy << ")@" << seeds[k].size << " depth " << seeds[k].depth
                 << ": sizes" << leaks[k] << "\n";
      }
    }
  }
  return failures.str();
}

// Every code of every font takes seconds (most of the unit tests' time, four times that under the
// sanitizers): the suite sweeps every 8th code, a different eighth in each font, so that the ten
// fonts still cover every code; the full sweep is labelled slow and runs once per CI run.
constexpr int kSampleStride = 8;

class DeviceTextCounters : public testing::TestWithParam<int> {};

TEST_P(DeviceTextCounters, FillsSeededInSampledCountersStayInsideAtEverySize) {
  const std::string failures = sweepFont(GetParam(), kSampleStride);
  EXPECT_TRUE(failures.empty()) << failures;
}

class SlowDeviceTextCounters : public testing::TestWithParam<int> {};

TEST_P(SlowDeviceTextCounters, FillsSeededInCountersStayInsideAtEverySize) {
  const std::string failures = sweepFont(GetParam(), 1);
  EXPECT_TRUE(failures.empty()) << failures;
}

// The junctions the faces leave a fraction of a unit open, or that rounding parts at the large
// sizes, each with a seed in the counter it closes (an offset from the centred glyph's origin).
TEST(DeviceTextCounters, JunctionsOpenInTheFacesHoldAtSize10) {
  struct Case {
    int font, code, dx, dy;
    const char* what;
  };
  const Case cases[] = {{bgi::EUROPEAN_FONT, 'A', 0, -3, "the bar ends short of the legs"},
                        {bgi::EUROPEAN_FONT, 225, -3, 26, "the bowl of the sharp s ends beside its stem"},
                        {bgi::SCRIPT_FONT, 'P', 24, -6, "the bowl ends beside the stem"},
                        {bgi::SCRIPT_FONT, 'f', -24, 94, "the loop comes back within a unit of itself"}};
  bgi::BgiDevice device;
  device_text_test::start(device);
  device.settextjustify(bgi::CENTER_TEXT, bgi::CENTER_TEXT);
  for (const Case& c : cases) {
    drawGlyph(device, c.font, bgi::HORIZ_DIR, 10, static_cast<unsigned char>(c.code), 15);
    const Window w = windowOf(device, reachOf(c.font, 10));
    drawGlyph(device, c.font, bgi::HORIZ_DIR, 10, static_cast<unsigned char>(c.code), 0);
    const int x = kOriginX + c.dx, y = kOriginY + c.dy;
    ASSERT_TRUE(w.contains(x, y)) << c.what;
    EXPECT_FALSE(w.inkAt(x, y)) << c.what;
    EXPECT_FALSE(escapes(w, x, y)) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, DeviceTextCounters, testing::Range(1, bgi::kStrokedFontCount + 1));
INSTANTIATE_TEST_SUITE_P(Fonts, SlowDeviceTextCounters, testing::Range(1, bgi::kStrokedFontCount + 1));

}  // namespace
