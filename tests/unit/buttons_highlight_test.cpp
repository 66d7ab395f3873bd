// The highlight of a selected button, the XOR bar, the auto-stamp and the order of all steps.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/recording_device.h"
#include "tests/unit/buttons_fixtures.h"
#include "viewer/buttons/button_draw.h"
#include "viewer/graphics/bgi_device.h"

namespace {

using buttons_test::makeBlock;
using buttons_test::ScratchDir;
using buttons_test::writeFile;
using Calls = std::vector<std::string>;
namespace flag = scenova::ButtonFlag;

// The rectangle is always 100,50 to 160,70, which is 61 by 21 pixels, so a bar over it is 21
// lines. State 1 makes the button selected.
scenova::ButtonRecord button(uint16_t flags, int8_t bevel = 0) {
  scenova::ButtonRecord rec;
  rec.left = 100, rec.top = 50, rec.right = 160, rec.bottom = 70;
  rec.style.flags = flags;
  rec.style.bevelSize = bevel;
  rec.state = 1;
  return rec;
}

// rfind(prefix, 0) can only match at position 0, so this counts the calls that start with the
// prefix.
size_t count(const Calls& calls, const std::string& prefix) {
  return static_cast<size_t>(
      std::count_if(calls.begin(), calls.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
}

TEST(XorBar, OneXorLinePerRowThenCopyModeAndTheColourBack) {
  testing_support::RecordingDevice dev;
  dev.color = 5;
  scenova::xorBar(dev, 1, 2, 4, 4);
  // The bar is drawn in colour 15 with XOR, one line per row, rows 2 to 4 inclusive. Copy mode and
  // the caller's colour 5 come back afterwards.
  EXPECT_EQ(dev.calls, (Calls{"setcolor(15)", "setwritemode(1)", "line(1,2,4,2)", "line(1,3,4,3)", "line(1,4,4,4)",
                              "setwritemode(0)", "setcolor(5)"}));
}

TEST(XorBar, RowsOffTheScreenAreNotVisited) {
  testing_support::RecordingDevice dev;
  scenova::xorBar(dev, 0, -32768, 10, 32767);
  // Rows are clamped to one row past each screen edge, -1 and 350. A span of 65535 rows therefore
  // costs 352 lines.
  EXPECT_EQ(count(dev.calls, "line("), 352u);  // the screen's 350 rows and one beyond each edge
  EXPECT_EQ(count(dev.calls, "line(0,-1,"), 1u);
  EXPECT_EQ(count(dev.calls, "line(0,350,"), 1u);
  dev.clear();
  dev.viewport = {0, 300, 639, 309, 1};
  scenova::xorBar(dev, 0, -32768, 10, 32767);
  // Inside a viewport of rows 300 to 309, the same clamp leaves 12 lines.
  EXPECT_EQ(count(dev.calls, "line("), 12u);
}

TEST(XorBar, DrawnTwiceRestoresTheScreen) {
  bgi::BgiDevice dev;
  int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
  dev.initgraph(&driver, &mode, "");
  dev.setfillstyle(bgi::SOLID_FILL, 5);
  dev.bar(20, 10, 50, 30);
  dev.setcolor(9);
  dev.line(0, 0, 80, 40);
  const bgi::Framebuffer before = dev.framebuffer();
  scenova::xorBar(dev, 15, 5, 60, 35);
  // Inside the bar, the 5 of the filled box is XORed with 15; the bare background becomes 15.
  // Column 14 lies just left of the bar and stays 0.
  EXPECT_EQ(dev.framebuffer().at(30, 20), 5 ^ 15);
  EXPECT_EQ(dev.framebuffer().at(15, 35), 15);
  EXPECT_EQ(dev.framebuffer().at(14, 35), 0);
  EXPECT_EQ(dev.getcolor(), 9);
  scenova::xorBar(dev, 15, 5, 60, 35);
  EXPECT_TRUE(dev.framebuffer().pixels == before.pixels);
}

TEST(Highlight, BarAroundTheBevelForPlainButtons) {
  testing_support::RecordingDevice dev;
  auto rec = button(flag::kPlain | flag::kBevel | flag::kHotIcon, 3);
  scenova::drawHighlight(dev, {}, rec);
  // The bar grows by the bevel of 3 on every side: rows 47 to 73 give 27 lines, each running from
  // x 97 to 163.
  EXPECT_EQ(count(dev.calls, "line(97,"), 27u);  // rows 47 to 73, from x 97 to 163
  EXPECT_EQ(count(dev.calls, "line(97,47,163,47)"), 1u);
  EXPECT_EQ(count(dev.calls, "line(97,73,163,73)"), 1u);
}

TEST(Highlight, HighlightIconOrBarInItsPlace) {
  ScratchDir dir;
  writeFile(dir.path() / "LIT.HIC", makeBlock(8, 8, [](int x, int y) { return x + y; }));
  // The header says 8 by 8, but no pixel data follows.
  writeFile(dir.path() / "CUT.HIC", {7, 0, 7, 0});
  struct Case {
    const char* iconName;
    uint16_t flags;
    const char* firstCall;  // "" for none
    size_t lines;
  };
  // The highlight file is found by swapping the icon's extension for HIC, whatever the case. A
  // short file draws nothing at all. A missing file, a missing hot-icon flag or a non-icon button
  // falls back to the 21-row bar.
  const Case cases[] = {
      {"LIT.ICN", flag::kIcon | flag::kHotIcon, "putimage(100,50,38,0)", 0},
      {"lit.icn", flag::kIcon | flag::kHotIcon, "putimage(100,50,38,0)", 0},  // found case-blind
      {"CUT.ICN", flag::kIcon | flag::kHotIcon, "", 0},                       // refused: nothing at all
      {"GONE.ICN", flag::kIcon | flag::kHotIcon, "setcolor(15)", 21},         // missing: the bar
      {"LIT.ICN", flag::kIcon, "setcolor(15)", 21},                           // no hot icon flag
      {"LIT.ICN", flag::kHotIcon | flag::kPlain, "setcolor(15)", 21},         // not an icon button
  };
  for (const auto& c : cases) {
    testing_support::RecordingDevice dev;
    auto rec = button(c.flags);
    rec.iconName = c.iconName;
    scenova::drawHighlight(dev, dir.path(), rec);
    EXPECT_EQ(dev.calls.empty() ? "" : dev.calls.front(), std::string(c.firstCall)) << c.iconName;
    EXPECT_EQ(count(dev.calls, "line("), c.lines) << c.iconName;
    EXPECT_TRUE(rec.imageBuffer.empty());
  }
}

TEST(AutoStamp, CapturesTheButtonWithItsFrames) {
  struct Case {
    uint16_t flags;
    int8_t bevel;
    const char* capture;
    size_t bytes;
  };
  // The capture grows by bevel + 2 when recessed: 71 by 31 pixels gives 4 + 31 * 4 * 9 + 2 = 1122
  // bytes. 65 by 25 gives 906, and the bare 61 by 21 gives 4 + 21 * 32 + 2 = 678.
  const Case cases[] = {
      {flag::kBevel | flag::kRecessed, 3, "getimage(95,45,165,75,1122)", 1122},  // 5 larger on every side
      {flag::kRecessed, 0, "getimage(98,48,162,72,906)", 906},
      {0, 0, "getimage(100,50,160,70,678)", 678},
  };
  for (const auto& c : cases) {
    testing_support::RecordingDevice dev;
    scenova::ViewerContext ctx{dev};
    scenova::autoStamp(ctx, button(c.flags, c.bevel));
    EXPECT_EQ(dev.calls, (Calls{c.capture}));
    EXPECT_EQ(ctx.clipboard.bytes.size(), c.bytes);
  }
}

// The full screen would need 4 + 350 * 320 + 2 = 112006 bytes, more than imagesize's uint16_t can
// report. No getimage is made, and the old clipboard contents are dropped.
TEST(AutoStamp, TooLargeLeavesTheClipboardEmpty) {
  testing_support::RecordingDevice dev;
  scenova::ViewerContext ctx{dev};
  ctx.clipboard.bytes = {1, 2, 3, 4};
  auto rec = button(0);
  rec.left = 0, rec.top = 0, rec.right = 639, rec.bottom = 349;
  scenova::autoStamp(ctx, rec);
  EXPECT_TRUE(dev.calls.empty());
  EXPECT_FALSE(ctx.clipboard.held());
}

TEST(DrawButton, StepsRunInTheirOrder) {
  testing_support::RecordingDevice dev;
  scenova::ViewerContext ctx{dev};
  auto rec = button(flag::kPlain | flag::kChisel | flag::kSunken | flag::kRecessed | flag::kBevel | flag::kAutoStamp |
                        flag::kUnderlineHotkey,
                    2);
  rec.label = "Go";
  rec.hotkey = 'g';
  rec.charSize = 1;
  scenova::drawButton(ctx, rec);
  // The first call of each step, in the order they must come.
  const Calls markers = {"bar(100,50,160,70)",      "rectangle(107,52,152,67)", "line(100,70,100,50)",
                         "rectangle(97,47,163,73)", "fillpoly(6,(100,71),",     "outtextxy(",
                         "setwritemode(1)",         "getimage(96,46,164,74,"};
  // Each search starts at the previous marker's match, so the markers must appear in this order. A
  // step whose calls came early would be missed.
  size_t at = 0;
  for (const auto& marker : markers) {
    const auto found = std::find_if(dev.calls.begin() + static_cast<long>(at), dev.calls.end(),
                                    [&](const std::string& s) { return s.rfind(marker, 0) == 0; });
    ASSERT_NE(found, dev.calls.end()) << marker;
    at = static_cast<size_t>(found - dev.calls.begin());
  }
  // With bevel 2 and a recessed frame, the capture is 4 pixels larger on every side: 69 by 29, a
  // stride of 9 bytes, so 4 + 29 * 36 + 2 bytes.
  EXPECT_EQ(ctx.clipboard.bytes.size(), 4u * 9 * 29 + 6);
}

TEST(DrawButton, AButtonWithoutBodyIsAPoint) {
  testing_support::RecordingDevice dev;
  scenova::ViewerContext ctx{dev};
  auto rec = button(flag::kChisel);
  // With no body flag, the 999s are reset to the top-left corner. The chisel inset of 0 then gives
  // rectangle(100,50,99,49), and state 0 draws no highlight.
  rec.right = rec.bottom = 999;
  rec.state = 0;
  scenova::drawButton(ctx, rec);
  EXPECT_EQ(count(dev.calls, "rectangle(100,50,99,49)"), 1u);
  EXPECT_EQ(count(dev.calls, "outtextxy(100,"), 1u);  // an empty label centred on the point
}

}  // namespace
