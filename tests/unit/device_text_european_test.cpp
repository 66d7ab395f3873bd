// The European font at size 1 as the classic screens show it (BILL's "Clinton"): narrow square
// letters whose ink starts where the pen stands, 3-4 pixels apart, caps 26 rows and lower case
// 19 rows high. Each glyph's columns and rows are checked.
#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/device_text_support.h"

namespace {

constexpr int kEuropean = 9;

struct Span {
  int left, right, top, bottom;
  bool operator==(const Span&) const = default;
};

// The glyphs' ink, split where a column holds none.
std::vector<Span> glyphSpans(const bgi::BgiDevice& device) {
  std::vector<Span> out;
  bool inGlyph = false;
  for (int x = 0; x < bgi::kScreenWidth; ++x) {
    int top = bgi::kScreenHeight, bottom = -1;
    for (int y = 0; y < bgi::kScreenHeight; ++y) {
      if (device.getpixel(static_cast<int16_t>(x), static_cast<int16_t>(y)) == 0) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
    if (bottom < 0) {
      inGlyph = false;
      continue;
    }
    if (!inGlyph) out.push_back({x, x, top, bottom});
    Span& s = out.back();
    s = {s.left, x, std::min(s.top, top), std::max(s.bottom, bottom)};
    inGlyph = true;
  }
  return out;
}

TEST(DeviceTextEuropean, SizeOneGlyphsStandWhereTheScreensShowThem) {
  bgi::BgiDevice device;
  device_text_test::start(device);
  device.settextstyle(kEuropean, bgi::HORIZ_DIR, 1);
  device.outtextxy(448, 94, "Clinton");
  const std::vector<Span> expected = {
      {448, 464, 102, 127},  // C
      {468, 468, 102, 127},  // l
      {471, 471, 109, 127},  // i (no dot)
      {474, 486, 109, 127},  // n
      {489, 501, 105, 127},  // t
      {504, 516, 109, 127},  // o
      {520, 532, 109, 127},  // n
  };
  EXPECT_EQ(glyphSpans(device), expected);
}

}  // namespace
