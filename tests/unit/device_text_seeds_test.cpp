// Fills seeded inside stroked letters stay inside them, in every font at every size: a glyph with
// a closed counter (o, 0, and O, D outside the gothic face, whose capitals are open by design)
// holds a fill seeded at its middle, and the heavy font's hollow strokes hold fills seeded inside
// a stroke.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/device_text_support.h"

namespace {

using device_text_test::Box;

// The pixels a solid fill from (x, y) paints, and whether any of them lies outside `box`.
struct FillOutcome {
  int painted = 0;
  bool escaped = false;
};

FillOutcome fillFrom(const bgi::BgiDevice& drawn, int x, int y, const Box& box) {
  bgi::BgiDevice device = drawn;
  device.setfillstyle(bgi::SOLID_FILL, 4);
  device.floodfill(static_cast<int16_t>(x), static_cast<int16_t>(y), 15);
  FillOutcome out;
  for (int py = 0; py < bgi::kScreenHeight; ++py) {
    for (int px = 0; px < bgi::kScreenWidth; ++px) {
      if (device.framebuffer().at(px, py) != 4) continue;
      ++out.painted;
      out.escaped |= px < box.left || px > box.right || py < box.top || py > box.bottom;
    }
  }
  return out;
}

TEST(DeviceTextSeeds, FillsSeededInLetterCountersStayInside) {
  for (int16_t font = 1; font <= bgi::kStrokedFontCount; ++font) {
    const std::string counters = font == bgi::GOTHIC_FONT ? "o0" : "o0OD";
    for (int16_t size = 1; size <= 10; ++size) {
      for (char c : counters) {
        bgi::BgiDevice device;
        device_text_test::start(device);
        device.settextstyle(font, bgi::HORIZ_DIR, size);
        device.outtextxy(200, 60, std::string(1, c));
        const Box box = device_text_test::inkBox(device);
        const FillOutcome out = fillFrom(device, (box.left + box.right) / 2, (box.top + box.bottom) / 2, box);
        EXPECT_FALSE(out.escaped) << "font " << font << " size " << size << " '" << c << "'";
      }
    }
  }
}

// The heavy font: a seed in the middle of a stem, a bar or a full stop fills its inside (the
// classic screens show a script filling its "."), and stays there.
TEST(DeviceTextSeeds, HeavyStrokesHoldFillsAtEverySize) {
  struct Case {
    char c;
    bool hollow;
  };
  const Case cases[] = {{'l', true}, {'I', true}, {'-', true}, {'|', true}, {'.', true}};
  for (int16_t size = 1; size <= 10; ++size) {
    for (const Case& c : cases) {
      bgi::BgiDevice device;
      device_text_test::start(device);
      device.settextstyle(bgi::BOLD_FONT, bgi::HORIZ_DIR, size);
      device.outtextxy(200, 60, std::string(1, c.c));
      const Box box = device_text_test::inkBox(device);
      const FillOutcome out = fillFrom(device, (box.left + box.right) / 2, (box.top + box.bottom) / 2, box);
      EXPECT_FALSE(out.escaped) << "size " << size << " '" << c.c << "'";
      EXPECT_EQ(out.painted > 0, c.hollow) << "size " << size << " '" << c.c << "'";
    }
  }
}

}  // namespace
