// The device's fast form against its plain one (bgi::Forms): stroked glyphs kept as the pixels they
// light against their lines placed and walked at every draw. Two devices, one of each form, are
// given the same calls; their screens must agree, and each must report what changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "tests/unit/device_text_support.h"
#include "viewer/graphics/bgi_device.h"

namespace {

class PlainForms : public ::testing::Test {
 protected:
  void SetUp() override {
    device_text_test::start(*fast);
    device_text_test::start(*plain);
  }

  // The same calls on both devices. `setUp` comes first; what `draw` changes is checked by expectSame.
  void both(const std::function<void(bgi::BgiDevice&)>& setUp, const std::function<void(bgi::BgiDevice&)>& draw) {
    for (bgi::BgiDevice* d : {fast.get(), plain.get()}) {
      setUp(*d);
      d->takeChanged();
    }
    before = fast->framebuffer().pixels;
    draw(*fast);
    draw(*plain);
  }

  // Both screens the same, and each device's changed area holding every pixel the drawing changed
  // (the two areas may differ: either may be larger than what changed); `what` names the case.
  void expectSame(const std::string& what) {
    ASSERT_TRUE(fast->framebuffer().pixels == plain->framebuffer().pixels) << what;
    const bgi::ClipRect areas[] = {fast->takeChanged(), plain->takeChanged()};
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (before[i] == fast->framebuffer().pixels[i]) continue;
      const int x = static_cast<int>(i % bgi::kScreenWidth), y = static_cast<int>(i / bgi::kScreenWidth);
      for (const bgi::ClipRect& a : areas) ASSERT_TRUE(a.contains(x, y)) << what << " at " << x << "," << y;
    }
  }

  std::unique_ptr<bgi::BgiDevice> fast = std::make_unique<bgi::BgiDevice>(bgi::Forms::kFast);
  std::unique_ptr<bgi::BgiDevice> plain = std::make_unique<bgi::BgiDevice>(bgi::Forms::kPlain);
  decltype(bgi::Framebuffer::pixels) before{};  // the screen before the drawing both devices were given
};

struct TextCase {
  const char* name;
  int16_t font, direction, size, horiz, vert, x, y;
  bgi::viewporttype viewport;
};

// Every stroked font, both directions, sizes 1 to 10, each justification, text whole, cut by each
// edge of a viewport, off it and with clipping off; each case drawn twice (the second time from
// the kept pixels).
TEST_F(PlainForms, StrokedTextCases) {
  const bgi::viewporttype screen{0, 0, bgi::kMaxX, bgi::kMaxY, 1};
  const TextCase cases[] = {
      {"whole", bgi::TRIPLEX_FONT, bgi::HORIZ_DIR, 4, bgi::LEFT_TEXT, bgi::TOP_TEXT, 10, 100, screen},
      {"cut left", bgi::SANS_SERIF_FONT, bgi::HORIZ_DIR, 5, bgi::LEFT_TEXT, bgi::TOP_TEXT, -30, 100, screen},
      {"cut right", bgi::GOTHIC_FONT, bgi::HORIZ_DIR, 6, bgi::RIGHT_TEXT, bgi::BOTTOM_TEXT, 660, 150, screen},
      {"cut top", bgi::SCRIPT_FONT, bgi::HORIZ_DIR, 7, bgi::CENTER_TEXT, bgi::CENTER_TEXT, 320, 5, screen},
      {"cut bottom", bgi::BOLD_FONT, bgi::HORIZ_DIR, 8, bgi::LEFT_TEXT, bgi::BOTTOM_TEXT, 20, 360, screen},
      {"vertical", bgi::SMALL_FONT, bgi::VERT_DIR, 9, bgi::LEFT_TEXT, bgi::TOP_TEXT, 300, 300, screen},
      {"vertical cut", bgi::COMPLEX_FONT, bgi::VERT_DIR, 10, bgi::CENTER_TEXT, bgi::CENTER_TEXT, 620, 40, screen},
      {"viewport", bgi::SIMPLEX_FONT, bgi::HORIZ_DIR, 3, bgi::LEFT_TEXT, bgi::TOP_TEXT, -5, -5, {50, 60, 200, 90, 1}},
      {"viewport, vertical",
       bgi::EUROPEAN_FONT,
       bgi::VERT_DIR,
       2,
       bgi::RIGHT_TEXT,
       bgi::TOP_TEXT,
       20,
       40,
       {100, 100, 140, 200, 1}},
      {"clipping off",
       bgi::TRIPLEX_SCR_FONT,
       bgi::HORIZ_DIR,
       1,
       bgi::LEFT_TEXT,
       bgi::TOP_TEXT,
       -20,
       10,
       {100, 100, 140, 200, 0}},
      {"outside the viewport",
       bgi::TRIPLEX_FONT,
       bgi::HORIZ_DIR,
       4,
       bgi::LEFT_TEXT,
       bgi::TOP_TEXT,
       400,
       400,
       {100, 100, 140, 200, 1}},
  };
  std::string text;
  for (int c = 1; c < 256; ++c) text += static_cast<char>(c);
  for (const TextCase& c : cases) {
    for (const std::string& s : {std::string("HOW Aqf&8 $@"), text}) {
      for (int pass = 0; pass < 2; ++pass) {
        both(
            [&](bgi::BgiDevice& d) {
              d.cleardevice();
              d.setviewport(c.viewport.left, c.viewport.top, c.viewport.right, c.viewport.bottom, c.viewport.clip);
              d.settextstyle(c.font, c.direction, c.size);
              d.settextjustify(c.horiz, c.vert);
              d.setcolor(static_cast<int16_t>(1 + pass * 13));
            },
            [&](bgi::BgiDevice& d) { d.outtextxy(c.x, c.y, s); });
        expectSame(std::string(c.name) + " pass " + std::to_string(pass) + " text of " + std::to_string(s.size()));
      }
    }
  }
}

// Random texts in random fonts, sizes (0 to 10), directions, justifications, colours, places and
// viewports, drawn over each other: enough glyphs that the kept pixels are dropped and kept again.
TEST_F(PlainForms, StrokedTextRandomDraws) {
  std::mt19937 random(25);
  const auto pick = [&random](int low, int high) {
    return static_cast<int16_t>(std::uniform_int_distribution<int>(low, high)(random));
  };
  for (int round = 0; round < 1500; ++round) {
    std::string text(static_cast<std::size_t>(pick(0, 24)), ' ');
    for (char& ch : text) ch = static_cast<char>(pick(1, 255));
    const int16_t font = pick(1, bgi::kStrokedFontCount), direction = pick(0, 1), size = pick(0, 10);
    const int16_t horiz = pick(0, 2), vert = pick(0, 2), colour = pick(0, 15), x = pick(-100, 740), y = pick(-80, 430);
    const int16_t left = pick(0, 400), top = pick(0, 250), clip = pick(0, 3) != 0;
    const int16_t right = pick(left, 639), bottom = pick(top, 349);
    both(
        [&](bgi::BgiDevice& d) {
          if (round % 100 == 0) d.cleardevice();
          d.setviewport(left, top, right, bottom, clip);
          d.settextstyle(font, direction, size);
          d.settextjustify(horiz, vert);
          d.setcolor(colour);
        },
        [&](bgi::BgiDevice& d) { d.outtextxy(x, y, text); });
    expectSame("round " + std::to_string(round));
  }
}

}  // namespace
