// The heavy font against the scripts that fill its letters: each script's fill seeds, drawn
// with the same text at the same place, must stay inside our letters, and most must land inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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

// Draws `text` alone with the heavy font and gives the screen.
bgi::BgiDevice drawn(int16_t dir, int16_t size, const std::string& text, int x = 200, int y = 60) {
  bgi::BgiDevice device;
  device_text_test::start(device);
  device.settextstyle(bgi::BOLD_FONT, dir, size);
  device.outtextxy(static_cast<int16_t>(x), static_cast<int16_t>(y), text);
  return device;
}

// A design length in pixels at a size, as the face scales its points (truncated).
int scaledUnits(int units, int size) {
  const bgi::Ratio r = bgi::kStrokeSizeScale[static_cast<std::size_t>(size)];
  return units * r.mul / r.div;
}

// One rule scales the face to every size and both directions, the sizes no screen shows (3, 5,
// 7-10) as the ones they do: "l" is a 7-unit stem 40 units high, each scaled and truncated.
TEST(DeviceTextBold, OneScalingRuleGivesEverySizeAndDirection) {
  for (int16_t dir : {bgi::HORIZ_DIR, bgi::VERT_DIR}) {
    for (int16_t size = 1; size <= 10; ++size) {
      const device_text_test::Box box = device_text_test::inkBox(drawn(dir, size, "l"));
      const int across = dir == bgi::HORIZ_DIR ? box.right - box.left : box.bottom - box.top;
      const int along = dir == bgi::HORIZ_DIR ? box.bottom - box.top : box.right - box.left;
      EXPECT_NEAR(across, scaledUnits(7, size), 1) << "stem, size " << size << " dir " << dir;
      EXPECT_NEAR(along, scaledUnits(40, size), 1) << "height, size " << size << " dir " << dir;
    }
  }
}

// Neighbouring letters never touch: each letter of a line, the pixels it adds to the line drawn
// up to it, lies at least a pixel clear of the letters before it, at every size and direction.
TEST(DeviceTextBold, LettersStandApartAtEverySize) {
  const std::string line = "California Autumn Envy, for a united Ireland!";
  for (int16_t dir : {bgi::HORIZ_DIR, bgi::VERT_DIR}) {
    for (int16_t size = 1; size <= 10; ++size) {
      const int x = dir == bgi::HORIZ_DIR ? 4 : 320, y = dir == bgi::HORIZ_DIR ? 150 : 346;
      bgi::BgiDevice before = drawn(dir, size, "", x, y);
      for (std::size_t i = 1; i <= line.size(); ++i) {
        const bgi::BgiDevice after = drawn(dir, size, line.substr(0, i), x, y);
        const bgi::Framebuffer &was = before.framebuffer(), &now = after.framebuffer();
        int touching = 0;
        for (int py = 1; py + 1 < bgi::kScreenHeight; ++py) {
          for (int px = 1; px + 1 < bgi::kScreenWidth; ++px) {
            if (!now.at(px, py) || was.at(px, py)) continue;
            for (int d = 0; d < 9; ++d) touching += was.at(px + d % 3 - 1, py + d / 3 - 1) != 0;
          }
        }
        EXPECT_EQ(touching, 0) << "'" << line[i - 1] << "' at size " << size << " dir " << dir;
        before = after;
      }
    }
  }
}

// The accented letters take accents of the face's weight (an acute or a dot as wide as a stem)
// standing clear of the letter at every size and in both directions: the row (column, upright
// text) beside the letter's ink is blank, the accent beyond it.
TEST(DeviceTextBold, AccentsStandClearOfTheirLetters) {
  struct Case {
    unsigned char code;
    char base;
    bool below;
  };
  const Case cases[] = {{130, 'e', false}, {132, 'a', false}, {134, 'a', false}, {131, 'a', false}, {164, 'n', false},
                        {142, 'A', false}, {144, 'E', false}, {165, 'N', false}, {135, 'c', true},  {128, 'C', true}};
  for (const Case& c : cases) {
    for (int16_t dir : {bgi::HORIZ_DIR, bgi::VERT_DIR}) {
      for (int16_t size = 1; size <= 10; ++size) {
        const int x = dir == bgi::HORIZ_DIR ? 100 : 200, y = dir == bgi::HORIZ_DIR ? 60 : 250;
        const device_text_test::Box letter = device_text_test::inkBox(drawn(dir, size, std::string(1, c.base), x, y));
        const bgi::BgiDevice accented = drawn(dir, size, std::string(1, static_cast<char>(c.code)), x, y);
        const device_text_test::Box all = device_text_test::inkBox(accented);
        // Upright text turns a letter's top to the left.
        const bool horizontal = dir == bgi::HORIZ_DIR;
        const int edge = horizontal ? (c.below ? letter.bottom + 1 : letter.top - 1)
                                    : (c.below ? letter.right + 1 : letter.left - 1);
        int blank = 0;
        for (int k = horizontal ? all.left : all.top; k <= (horizontal ? all.right : all.bottom); ++k) {
          blank += horizontal ? accented.framebuffer().at(k, edge) == 0 : accented.framebuffer().at(edge, k) == 0;
        }
        const int span = horizontal ? all.right - all.left + 1 : all.bottom - all.top + 1;
        const bool beyond = horizontal ? (c.below ? all.bottom > edge : all.top < edge)
                                       : (c.below ? all.right > edge : all.left < edge);
        EXPECT_EQ(blank, span) << "accent touches, char " << int{c.code} << " size " << size << " dir " << dir;
        EXPECT_TRUE(beyond) << "no accent, char " << int{c.code} << " size " << size << " dir " << dir;
      }
    }
  }
  // At size 4 (a unit a pixel) an acute's rows and each dot of a diaeresis are 7 pixels across.
  for (unsigned char code : {130, 137}) {
    const bgi::BgiDevice accented = drawn(bgi::HORIZ_DIR, 4, std::string(1, static_cast<char>(code)));
    const device_text_test::Box letter = device_text_test::inkBox(drawn(bgi::HORIZ_DIR, 4, "e"));
    int widest = 0;
    for (int y = 0; y < letter.top - 1; ++y) {
      int run = 0;
      for (int x = 0; x < bgi::kScreenWidth; ++x) {
        run = accented.framebuffer().at(x, y) ? run + 1 : 0;
        widest = std::max(widest, run);
      }
    }
    EXPECT_EQ(widest, 7) << "char " << int{code};
  }
}

}  // namespace
