// The heavy font against the scripts that fill its letters: each script's fill seeds, drawn
// with the same text at the same place, must stay inside our letters, and most must land inside.
#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/device_text_support.h"

namespace {

struct Point {
  int16_t x, y;
};

struct SeededText {
  const char* label;
  int16_t size;
  std::vector<Point> origins;  // each line's top-left corner
  std::vector<const char*> lines;
  std::vector<Point> seeds;
  int inside;  // seeds that must fall inside a letter rather than on its edge
};

// A fill seed inside a letter fills that letter; one on its edge fills nothing; one outside
// floods the screen. More than this many pixels means the fill got out.
constexpr int kLetterArea = 3000;

std::vector<SeededText> scriptTexts() {
  return {
      {"size 1, two lines",
       1,
       {{373, 242}, {410, 280}},
       {"Please Enter Your", "Response!"},
       {{379, 256}, {393, 258}, {405, 270}, {410, 274}, {426, 268}, {418, 265}, {440, 262}, {433, 274},
        {455, 270}, {458, 275}, {486, 256}, {500, 262}, {496, 261}, {514, 262}, {533, 269}, {532, 275},
        {543, 264}, {571, 267}, {589, 262}, {608, 276}, {622, 263}, {416, 294}, {436, 308}, {438, 312},
        {452, 300}, {447, 312}, {468, 300}, {462, 299}, {486, 301}, {503, 301}, {520, 301}, {521, 310},
        {514, 313}, {534, 307}, {538, 313}, {547, 295}, {547, 314}},
       36},
      {"size 2, capitals",
       2,
       {{371, 152}},
       {"RRRR"},
       {{375, 168}, {397, 168}, {417, 168}, {444, 168}, {443, 178}, {445, 188}, {432, 186}},
       5},
      {"size 2, a title",
       2,
       {{213, 25}},
       {"Message Menu"},
       {{229, 49},
        {242, 55},
        {264, 64},
        {282, 63},
        {298, 64},
        {323, 63},
        {338, 55},
        {367, 49},
        {395, 55},
        {409, 55},
        {435, 62}},
       10},
      {"size 2, words and figures",
       2,
       {{405, 245}},
       {"world cup 94"},
       {{411, 280},
        {433, 277},
        {453, 274},
        {466, 272},
        {486, 273},
        {509, 275},
        {538, 274},
        {546, 272},
        {591, 273},
        {608, 278}},
       10},
      {"size 4, a descender", 4, {{442, 223}}, {"y all"}, {{452, 274}, {509, 268}, {522, 265}, {536, 262}}, 4},
      {"size 4, a long line",
       4,
       {{94, 232}},
       {"for a united Ireland"},
       {{100, 266},
        {124, 265},
        {148, 268},
        {201, 276},
        {235, 275},
        {262, 273},
        {289, 271},
        {289, 255},
        {307, 265},
        {331, 277},
        {366, 271},
        {402, 269},
        {420, 269},
        {449, 276},
        {465, 273},
        {495, 276},
        {508, 273},
        {552, 274}},
       18},
  };
}

int filledFrom(const bgi::BgiDevice& drawn, Point seed) {
  bgi::BgiDevice device = drawn;
  device.setfillstyle(bgi::SOLID_FILL, 4);
  device.floodfill(seed.x, seed.y, 15);
  int filled = 0;
  for (uint8_t p : device.framebuffer().pixels) filled += p == 4;
  return filled;
}

TEST(DeviceTextBold, ScriptFillSeedsStayInsideTheLetters) {
  for (const SeededText& text : scriptTexts()) {
    bgi::BgiDevice device;
    device_text_test::start(device);
    device.settextstyle(bgi::BOLD_FONT, bgi::HORIZ_DIR, text.size);
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
      device.outtextxy(text.origins[i].x, text.origins[i].y, text.lines[i]);
    }
    int inside = 0;
    for (const Point& seed : text.seeds) {
      const int filled = filledFrom(device, seed);
      EXPECT_LT(filled, kLetterArea) << text.label << ": the fill from " << seed.x << "," << seed.y << " got out";
      inside += filled > 0;
    }
    EXPECT_GE(inside, text.inside) << text.label;
  }
}

// The heavy letters are outlines of upright stems 7 units wide (a unit a pixel at size 4), as the
// classic screens show them: "l" covers 8 pixels at size 4 (LEAVES), 5 at size 1 (BEAR), its two
// sides each scaled from the cell's start and truncated.
TEST(DeviceTextBold, StemsAreSevenUnitsWide) {
  struct Case {
    int16_t size, width;
  };
  const Case cases[] = {{1, 5}, {2, 5}, {3, 6}, {4, 8}, {6, 12}, {10, 29}};
  for (const Case& c : cases) {
    bgi::BgiDevice device;
    device_text_test::start(device);
    device.settextstyle(bgi::BOLD_FONT, bgi::HORIZ_DIR, c.size);
    device.outtextxy(100, 20, "l");
    const device_text_test::Box box = device_text_test::inkBox(device);
    EXPECT_EQ(box.right - box.left + 1, c.width) << "size " << c.size;
  }
}

// The letters stand on the baseline, 60 units below the line top-justified text hangs from, and
// the caps reach 40 units above it: at y = 20 and size 4 "l" covers rows 40 to 80, at size 6
// rows 54 to 120 (FREEVIEW's capitals on the classic screen).
TEST(DeviceTextBold, CapsStandFortyUnitsOnTheBaseline) {
  struct Case {
    int16_t size, top, bottom;
  };
  for (const Case& c : {Case{4, 40, 80}, Case{6, 54, 120}, Case{1, 32, 56}}) {
    bgi::BgiDevice device;
    device_text_test::start(device);
    device.settextstyle(bgi::BOLD_FONT, bgi::HORIZ_DIR, c.size);
    device.outtextxy(100, 20, "l");
    EXPECT_EQ(device_text_test::inkBox(device).top, c.top) << "size " << c.size;
    EXPECT_EQ(device_text_test::inkBox(device).bottom, c.bottom) << "size " << c.size;
  }
}

}  // namespace
