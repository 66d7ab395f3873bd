// Button bodies and frames: the rectangles, lines and polygons each step draws.
#include <gtest/gtest.h>

#include "tests/support/recording_device.h"
#include "tests/unit/buttons_fixtures.h"
#include "viewer/buttons/button_draw.h"

namespace {

using buttons_test::makeBlock;
using buttons_test::ScratchDir;
using buttons_test::writeFile;
using Calls = std::vector<std::string>;
namespace flag = scenova::ButtonFlag;

// Fixed colours of dark 8, bright 15, corner 7 and surface 5, so the colour in each logged call
// shows which role drew it.
scenova::ButtonRecord button(int16_t l, int16_t t, int16_t r, int16_t b, uint16_t flags = 0, int8_t bevel = 0) {
  scenova::ButtonRecord rec;
  rec.left = l, rec.top = t, rec.right = r, rec.bottom = b;
  rec.style.flags = flags;
  rec.style.bevelSize = bevel;
  rec.style.darkColor = 8, rec.style.brightColor = 15, rec.style.cornerColor = 7, rec.style.surfaceColor = 5;
  return rec;
}

class ButtonSteps : public ::testing::Test {
 protected:
  testing_support::RecordingDevice dev;
  scenova::ViewerContext ctx{dev};
};

TEST_F(ButtonSteps, ChiselRectangles) {
  struct Case {
    int16_t l, t, r, b;
    const char* dark;
    const char* bright;
  };
  // The inset is a division by 8 that truncates, capped at 8 across and 6 down. The dark rectangle
  // is (l+dx, t+dy, r-dx-1, b-dy-1) and the bright one is offset by +1. For example, width 60
  // gives dx = 7, so the rectangle runs from 107 to 160-7-1 = 152.
  const Case cases[] = {
      {100, 50, 160, 70, "rectangle(107,52,152,67)", "rectangle(108,53,153,68)"},  // dx 7, dy 2
      {0, 0, 200, 100, "rectangle(8,6,191,93)", "rectangle(9,7,192,94)"},          // capped at 8 and 6
      {50, 50, 35, 40, "rectangle(49,49,35,40)", "rectangle(50,50,36,41)"},        // -15/8 and -10/8 truncate to -1
      {10, 10, 10, 10, "rectangle(10,10,9,9)", "rectangle(11,11,10,10)"},
  };
  for (const auto& c : cases) {
    dev.clear();
    scenova::drawChiselFrame(dev, button(c.l, c.t, c.r, c.b));
    EXPECT_EQ(dev.calls, (Calls{"setcolor(8)", "setlinestyle(0,0,1)", c.dark, "setcolor(15)", c.bright}));
  }
}

// Dark lines run along the left and top and bright ones along the bottom and right. The top-left
// and bottom-right corners are then set in the corner colour.
TEST_F(ButtonSteps, SunkenOutline) {
  scenova::drawSunkenOutline(dev, button(100, 50, 160, 70));
  EXPECT_EQ(dev.calls,
            (Calls{"setcolor(8)", "line(100,70,100,50)", "line(100,50,160,50)", "setcolor(15)", "line(100,70,160,70)",
                   "line(160,70,160,50)", "putpixel(100,50,7)", "putpixel(160,70,7)"}));
}

// With bevel 3, a black rectangle sits at 3+1 = 4 outside the button. Shade lines sit one pixel
// further out at 95, and the bright pair reaches one more pixel, to 75 and 165.
TEST_F(ButtonSteps, RecessedFrameAroundTheBevel) {
  scenova::drawRecessedFrame(dev, button(100, 50, 160, 70, flag::kRecessed | flag::kBevel, 3));
  EXPECT_EQ(dev.calls,
            (Calls{"setcolor(0)", "setlinestyle(0,0,1)", "rectangle(96,46,164,74)", "setcolor(8)", "line(95,74,95,45)",
                   "line(95,45,164,45)", "setcolor(15)", "line(95,75,165,75)", "line(165,75,165,45)"}));
}

// The dark hexagon covers the lower-right band and the bright one the upper-left band, out to
// 100-3 = 97 and 160+3 = 163. Corner-coloured diagonals then join the two bands.
TEST_F(ButtonSteps, BevelHexagonsAndCornerLines) {
  scenova::drawBevel(dev, button(100, 50, 160, 70, flag::kBevel, 3));
  EXPECT_EQ(dev.calls, (Calls{"setfillstyle(1,8)", "setlinestyle(0,0,1)", "setcolor(8)",
                              "fillpoly(6,(100,71),(98,73),(163,73),(163,48),(161,50),(161,71))", "setfillstyle(1,15)",
                              "setcolor(15)", "fillpoly(6,(99,71),(97,73),(97,47),(163,47),(161,49),(99,49))",
                              "setcolor(7)", "line(97,47,99,49)", "line(163,73,161,71)"}));
}

// The plain flag wins over the icon and clipboard flags: only the surface bar is drawn.
TEST_F(ButtonSteps, PlainBodyIsABar) {
  auto rec = button(100, 50, 160, 70, flag::kPlain | flag::kIcon | flag::kClipboard);
  scenova::drawBody(ctx, rec);
  EXPECT_EQ(dev.calls, (Calls{"setfillstyle(1,5)", "bar(100,50,160,70)"}));
}

TEST_F(ButtonSteps, IconBodyTakesItsExtentFromTheFile) {
  ScratchDir dir;
  ctx.iconFolder = dir.path();
  writeFile(dir.path() / "SQUARE.ICN", makeBlock(16, 16, [](int x, int) { return x; }));
  writeFile(dir.path() / "WIDE.ICN", makeBlock(150, 3, [](int, int) { return 2; }));
  // The header claims 16 by 16, but only two data bytes follow, so the file is too short for its
  // size.
  writeFile(dir.path() / "CUT.ICN", {15, 0, 15, 0, 1, 2});
  struct Case {
    const char* name;
    int16_t right, bottom;
    bool drawn;
  };
  // Right is left plus the file's width - 1. A width of 149 wraps to -107 in a signed byte, so
  // WIDE's right is 10 - 107 = -97. A refused file falls back to the style's 20 and -6, and a
  // missing one leaves a point.
  const Case cases[] = {
      {"SQUARE.ICN", 25, 25, true},
      {"WIDE.ICN", 10 - 107, 12, true},     // width - 1 = 149, held as -107
      {"CUT.ICN", 10 + 20, 10 - 6, false},  // refused: the style's own size
      {"ABSENT.ICN", 10, 10, false},
  };
  for (const auto& c : cases) {
    auto rec = button(10, 10, 0, 0, flag::kIcon | flag::kClipboard);
    rec.style.width = 20, rec.style.height = -6;
    rec.iconName = c.name;
    dev.clear();
    scenova::drawBody(ctx, rec);
    EXPECT_EQ(rec.right, c.right) << c.name;
    EXPECT_EQ(rec.bottom, c.bottom) << c.name;
    EXPECT_EQ(dev.calls.size(), c.drawn ? 1u : 0u) << c.name;
    // Whatever the outcome, the image buffer is left empty after the body is drawn.
    EXPECT_TRUE(rec.imageBuffer.empty());
  }
}

// An empty clipboard draws nothing and leaves a point. A 9 by 4 block, 38 bytes long, sets right
// to 30 + 8 and bottom to 40 + 3. With no body flag, the 99s are reset to 30 and 40.
TEST_F(ButtonSteps, ClipboardBodyAndNoBody) {
  auto clip = button(30, 40, 0, 0, flag::kClipboard);
  scenova::drawBody(ctx, clip);
  EXPECT_TRUE(dev.calls.empty());
  EXPECT_EQ(clip.right, 30);
  EXPECT_EQ(clip.bottom, 40);
  ctx.clipboard.bytes = makeBlock(9, 4, [](int, int) { return 1; });
  scenova::drawBody(ctx, clip);
  EXPECT_EQ(dev.calls, (Calls{"putimage(30,40,38,0)"}));
  EXPECT_EQ(clip.right, 38);
  EXPECT_EQ(clip.bottom, 43);
  auto none = button(30, 40, 99, 99);
  scenova::drawBody(ctx, none);
  EXPECT_EQ(none.right, 30);
  EXPECT_EQ(none.bottom, 40);
}

}  // namespace
