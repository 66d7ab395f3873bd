// The extended mode's commands, each from a small script of its own, checked on the pixels or
// on the state they leave.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "tests/unit/extended_support.h"
#include "viewer/buttons/button_commands.h"
#include "viewer/core/byte_source.h"
#include "viewer/extended/extended_usage.h"
#include "viewer/extended/mouse_response.h"
#include "viewer/extended/text_variables.h"
#include "viewer/render/render.h"

#include <algorithm>

namespace {

using extended_test::ExtendedHarness;

int at(const ExtendedHarness& h, int x, int y) { return h.device.framebuffer().at(x, y); }

int differingPixels(const ExtendedHarness& a, const ExtendedHarness& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.device.framebuffer().pixels.size(); ++i) {
    n += a.device.framebuffer().pixels[i] != b.device.framebuffer().pixels[i];
  }
  return n;
}

// l: 0A,0A -> 1E,0A -> 1E,1E is two lines; the way back from the last point is not drawn.
TEST(Polyline, DrawsOpenLines) {
  ExtendedHarness h;
  h.run('*');
  h.run('l', "030A0A1E0A1E1E");
  EXPECT_EQ(at(h, 20, 10), 15);
  EXPECT_EQ(at(h, 50, 30), 15);
  EXPECT_EQ(at(h, 30, 30), 0);  // on the closing diagonal
  EXPECT_EQ(device_test::litPixels(h.device).size(), 41u + 40u);
}

TEST(Polyline, UsesColourStyleAndWriteMode) {
  ExtendedHarness h;
  h.run('*');
  h.run('c', "04");
  h.run('=', "00000003");  // solid, thick
  h.run('l', "020A0A1E0A");
  EXPECT_EQ(at(h, 20, 9), 4);
  EXPECT_EQ(at(h, 20, 11), 4);
  h.run('W', "01");
  h.run('l', "020A0A1E0A");
  EXPECT_EQ(at(h, 20, 10), 0);  // drawn again in XOR
}

TEST(Polyline, IgnoresBadArguments) {
  for (const char* arg : {"", "0", "010A0A", "000A0A", "030A0A1E0A", "020A0A1E0A1", "FF0A0A1E0A"}) {
    ExtendedHarness h;
    h.run('*');
    h.run('l', arg);
    EXPECT_TRUE(device_test::litPixels(h.device).empty()) << arg;
  }
}

// * after a script has changed everything: back to the library's defaults and the whole screen,
// all but the drawing colour and the line style.
TEST(ResetWindows, RestoresDefaults) {
  ExtendedHarness h;
  h.run('c', "04");
  h.run('S', "0302");
  h.run('=', "01000003");
  h.run('Y', "01010300");
  h.run('W', "01");
  h.run('v', "0A0A1010");
  h.run('Q', "0102030405060708090A0B0C0D0E0F10");
  h.run('B', "00000505");
  h.run(1, 'M', "010000050500000000text");
  h.run('w', "0101050510");
  h.run('*');
  EXPECT_TRUE(device_test::litPixels(h.device).empty());
  EXPECT_EQ(h.device.getcolor(), 4);
  bgi::fillsettingstype fill;
  h.device.getfillsettings(&fill);
  EXPECT_EQ(fill.pattern, bgi::SOLID_FILL);
  EXPECT_EQ(fill.color, 15);
  bgi::linesettingstype line;
  h.device.getlinesettings(&line);
  EXPECT_EQ(line.linestyle, bgi::DOTTED_LINE);
  EXPECT_EQ(line.thickness, bgi::THICK_WIDTH);
  bgi::textsettingstype text;
  h.device.gettextsettings(&text);
  EXPECT_EQ(text.font, 0);
  EXPECT_EQ(text.charsize, 1);
  EXPECT_EQ(text.direction, 0);
  bgi::viewporttype vp;
  h.device.getviewsettings(&vp);
  EXPECT_EQ(vp.left, 0);
  EXPECT_EQ(vp.right, bgi::kMaxX);
  bgi::palettetype pal;
  h.device.getpalette(&pal);
  EXPECT_EQ(pal.colors, bgi::kDefaultEgaPalette);
  EXPECT_EQ(h.ctx.scriptWriteMode, 0);
  EXPECT_EQ(h.device.getx(), 0);
  EXPECT_TRUE(h.state().mouseRegions.empty());
  EXPECT_EQ(h.window().right, 79);
  EXPECT_EQ(h.window().bottom, 42);
  // A fill right after * fills in colour 15, as the references show.
  h.run('F', "0A0A0F");
  EXPECT_EQ(device_test::countColor(h.device, 15), bgi::kScreenWidth * bgi::kScreenHeight);
}

// A line after *: in the colour and the dashed thick style set before it, as the references draw.
TEST(ResetWindows, LinesKeepColourAndStyle) {
  ExtendedHarness h;
  h.run('c', "0E");
  h.run('=', "03000003");  // dashed, thick
  h.run('*');
  h.run('L', "0A0A1E0A");
  ExtendedHarness ref;
  ref.run('c', "0E");
  ref.run('=', "03000003");
  ref.run('L', "0A0A1E0A");
  EXPECT_EQ(differingPixels(h, ref), 0);
  EXPECT_EQ(at(h, 14, 9), 14);  // thick
  EXPECT_EQ(at(h, 14, 11), 14);
  EXPECT_EQ(at(h, 18, 10), 0);  // a gap of the dashes
}

// A file that opens with * and draws before choosing a colour draws in 15, the terminal's colour
// at the start of a scene (the per-file reset alone leaves 0).
TEST(ResetWindows, FileStartsInColourFifteen) {
  for (const bool extended : {false, true}) {
    scenova::Renderer renderer({.mode = extended ? scenova::RenderMode::kExtended : scenova::RenderMode::kDefault});
    const scenova::FrameView frame = renderer.render("!|*|L0A0A1E0A\n");
    EXPECT_EQ(frame.pixels[10 * scenova::kFrameWidth + 20], extended ? 15 : 0) << extended;
  }
}

TEST(ResetWindows, CopyModeAfterXor) {
  ExtendedHarness h;
  h.run('W', "01");
  h.run('*');
  h.run('L', "0A0A1E0A");
  h.run('L', "0A0A1E0A");
  EXPECT_EQ(at(h, 20, 10), 15);
}

TEST(TextWindowCommands, EraseClearsOnlyTheWindowAndHomes) {
  ExtendedHarness h;
  h.run('*');
  h.run('S', "010E");
  h.run('B', "00001020");  // fill 0,0-36,72 in colour 14
  h.run('w', "0101020210");
  h.text("AB");
  h.run('e');
  EXPECT_EQ(at(h, 8, 8), 0);
  EXPECT_EQ(at(h, 23, 23), 0);
  EXPECT_EQ(at(h, 7, 8), 14);
  EXPECT_EQ(at(h, 24, 8), 14);
  EXPECT_EQ(h.window().column, 0);
  EXPECT_EQ(h.window().row, 0);
}

TEST(TextWindowCommands, GotoHomeAndEraseToLineEnd) {
  ExtendedHarness h;
  h.run('*');
  h.run('w', "0000090410");
  h.run('g', "0302");
  EXPECT_EQ(h.window().column, 3);
  EXPECT_EQ(h.window().row, 2);
  h.text("X");
  EXPECT_TRUE(h.cellShows(3, 2, 'X', 7, 0));
  h.run('g', "0Z0Z");  // clamped to the window
  EXPECT_EQ(h.window().column, 9);
  EXPECT_EQ(h.window().row, 4);
  h.run('H');
  EXPECT_EQ(h.window().column, 0);
  h.text("ABCD");
  h.run('g', "0100");
  h.run('>');
  EXPECT_TRUE(h.cellShows(0, 0, 'A', 7, 0));
  EXPECT_TRUE(h.cellShows(1, 0, ' ', 7, 0));
  EXPECT_TRUE(h.cellShows(3, 0, ' ', 7, 0));
}

TEST(TextWindowCommands, EndOfSceneDoesNothing) {
  ExtendedHarness h;
  h.run('*');
  h.run('c', "04");
  h.run('#');
  EXPECT_EQ(h.device.getcolor(), 4);
  EXPECT_TRUE(device_test::litPixels(h.device).empty());
}

// T block 10,10 to 89,100; t lines in font 0 (8 x 8): wrapped at the right edge, one under the other.
TEST(TextBlock, WrapsAndStacksLines) {
  ExtendedHarness h;
  h.run('*');
  h.run(1, 'T', "0A0A2H2S00");
  h.run(1, 't', "0AAAA BBBB CCCC DDDD");  // 80 px: 2 words of 4 fit (4*8 + 8 + 4*8 = 72)
  h.run(1, 't', "0E");
  h.run(1, 'E', "");
  ExtendedHarness ref;
  ref.run('*');
  ref.run('@', "0A0AAAAA BBBB");
  ref.run('@', "0A0ICCCC DDDD");
  ref.run('@', "0A0QE");
  EXPECT_EQ(differingPixels(h, ref), 0);
}

TEST(TextBlock, JustifiesToBothEdges) {
  ExtendedHarness h;
  h.run('*');
  h.run(1, 'T', "0A0A2H2S00");
  h.run(1, 't', "1AAA BBB CCC");  // AAA BBB spread over 80 px; CCC, the last line, flush left
  ExtendedHarness ref;
  ref.run('*');
  ref.run('@', "0A0AAAA");
  ref.run('@', "1U0ABBB");  // ends at the right edge: 66 + 24 - 1 = 89
  ref.run('@', "0A0ICCC");
  EXPECT_EQ(differingPixels(h, ref), 0);
}

// At size 10 words of hundreds of letters overflow the 16-bit widths: the line's spare room comes
// out negative, and the line is set flush left rather than spread.
TEST(TextBlock, LineWhoseWidthsOverflowIsNotSpread) {
  const std::string words = std::string(1433, 'A') + ' ' + std::string(413, 'B') + ' ' + std::string(200, 'C') + ' ' +
                            std::string(409, 'D');  // the last does not fit: A B C is justified
  ExtendedHarness spread, plain;
  for (const auto& [h, justify] : {std::pair{&spread, '1'}, std::pair{&plain, '0'}}) {
    h->run('*');
    h->run('Y', "00000A00");       // the 8 x 8 font at size 10: 80 px a letter
    h->run(1, 'T', "0000009P00");  // one pixel wide
    h->run(1, 't', justify + words);
  }
  EXPECT_EQ(differingPixels(spread, plain), 0);
  EXPECT_FALSE(device_test::litPixels(plain.device).empty());
}

TEST(TextBlock, LinesOutsideABlockAreIgnored) {
  ExtendedHarness h;
  h.run('*');
  h.run(1, 't', "0TEXT");
  h.run(1, 'T', "0A0A5A6400");
  h.run(1, 'E', "");
  h.run(1, 't', "0TEXT");
  EXPECT_TRUE(device_test::litPixels(h.device).empty());
}

TEST(MouseRegions, KeptAsDataAndNeverDrawn) {
  ExtendedHarness h;
  h.run('*');
  h.run(1, 'M', "010A0B1C1D1000000help^M");
  h.run(1, 'M', "short");
  ASSERT_EQ(h.state().mouseRegions.size(), 1u);
  const scenova::MouseRegion& r = h.state().mouseRegions[0];
  EXPECT_EQ(r.number, 1);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 11);
  EXPECT_EQ(r.right, 48);
  EXPECT_EQ(r.bottom, 49);
  EXPECT_TRUE(r.invert);
  EXPECT_FALSE(r.reset);
  EXPECT_EQ(r.text, "help^M");
  EXPECT_TRUE(device_test::litPixels(h.device).empty());
  for (int i = 0; i < 200; ++i) h.run(1, 'M', "010A0B1C1D0000000x");
  EXPECT_EQ(h.state().mouseRegions.size(), scenova::ExtendedState::kMaxMouseRegions);
  h.run(1, 'K', "");
  EXPECT_TRUE(h.state().mouseRegions.empty());
}

TEST(TextVariables, DateAndTimeComeFromTheFile) {
  scenova::ExtendedState state;
  EXPECT_EQ(scenova::expandTextVariables("on $DATE$", state), "on $DATE$");  // no file time known
  std::tm t{};
  t.tm_year = 94;
  t.tm_mon = 11;
  t.tm_mday = 24;
  t.tm_hour = 18;
  t.tm_min = 5;
  t.tm_sec = 9;
  t.tm_isdst = -1;
  scenova::setFileStamp(state, std::mktime(&t));
  EXPECT_EQ(scenova::expandTextVariables("$DATE$ $TIME$ $AMPM$ $DATE", state), "12/24/94 18:05:09 $AMPM$ $DATE");
}

TEST(TextVariables, TextCommandsDrawTheExpansion) {
  ExtendedHarness h;
  h.state().fileDate = "12/24/94";
  h.state().fileTime = "18:05:09";
  h.run('@', "0A0A$DATE$");
  ExtendedHarness ref;
  ref.run('@', "0A0A12/24/94");
  EXPECT_EQ(differingPixels(h, ref), 0);
}

}  // namespace

namespace {

int rightmostLit(const ExtendedHarness& h) {
  int right = -1;
  for (const auto& [x, y] : device_test::litPixels(h.device)) right = std::max(right, x);
  return right;
}

// A style 200 wide: the default reads the byte as -56, the extended mode keeps 200.
TEST(ButtonStyleWhole, WidthsAbove127StayWhole) {
  const std::string style = "5K0A0201EQ030E000F080500000B07000000";
  ExtendedHarness extended;
  extended.run(1, 'B', style);
  EXPECT_EQ(extended.ctx.buttonStyle.width, 200);
  EXPECT_EQ(extended.ctx.buttonStyle.height, 10);
  extended.run(1, 'U', "0A0A00000000<>A<>");
  EXPECT_GE(rightmostLit(extended), 200);
  EXPECT_LE(rightmostLit(extended), 215);

  ExtendedHarness plain;
  plain.run(1, 'B', "");  // the extended B ignores a bad length as the default does
  EXPECT_EQ(plain.ctx.buttonStyle.width, 0);
  std::array<char, scenova::kArgumentBufferSize> buffer{};
  style.copy(buffer.data(), style.size());
  scenova::commandButtonStyle(plain.ctx, scenova::ScriptCommand{1, 'B', buffer.data(), 36});
  EXPECT_EQ(plain.ctx.buttonStyle.width, -56);
}

}  // namespace

namespace {

TEST(ExtendedUsage, CountsWhatOnlyTheExtendedModeDraws) {
  scenova::ExtendedUsage usage;
  EXPECT_EQ(usage.report("A.RIP"), "");
  const char* none = "";
  for (const auto& [level, letter] : std::vector<std::pair<uint32_t, int>>{
           {0, 'l'}, {0, 'L'}, {0, 'w'}, {0, 'l'}, {0, '#'}, {1, 'M'}, {1, 'K'}, {1, 'T'}, {2, 'l'}, {0, '*'}}) {
    usage.note(scenova::ScriptCommand{level, letter, none, 0});
  }
  EXPECT_EQ(usage.report("PLORC.RIP"), "PLORC.RIP: 5 commands need --extended (l, w, 1T, *)");
  usage.reset();
  usage.note(scenova::ScriptCommand{0, 'e', none, 0});
  EXPECT_EQ(usage.report("B.RIP"), "B.RIP: 1 command needs --extended (e)");
}

}  // namespace

namespace {

TEST(MouseResponse, RegionsAndMouseButtonsAnswerAPoint) {
  ExtendedHarness h;
  h.run(1, 'M', "010A0A1414100000010");                   // 10,10 - 40,40, inverts
  h.run(1, 'B', "00000201EQ030E000F080500000B07000000");  // a mouse button, invertable (flags 1826)
  h.run(1, 'U', "1E1E2T2T0000<><>SEND^M");
  ASSERT_EQ(h.state().mouseRegions.size(), 2u);
  EXPECT_EQ(scenova::regionAt(h.state(), 20, 20)->number, 1);  // the first defined wins
  const scenova::MouseRegion* button = scenova::regionAt(h.state(), 100, 100);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text, "SEND^M");
  EXPECT_TRUE(button->invert);
  EXPECT_EQ(scenova::regionAt(h.state(), 200, 20), nullptr);
  h.run(1, 'B', "00000201EQ030E000F080500000B07000000");
  h.run(1, 'B', "0000020001030E000F080500000B07000000");  // not a mouse button
  h.run(1, 'U', "5050606000000<><>X");
  EXPECT_EQ(h.state().mouseRegions.size(), 2u);
}

TEST(MouseResponse, InversionTwiceRestores) {
  ExtendedHarness h;
  h.run('v', "0A0A1010");      // the region is in screen coordinates whatever the viewport
  h.device.putpixel(0, 0, 3);  // 10,10 on the screen
  scenova::MouseRegion r;
  r.left = 10, r.top = 10, r.right = 12, r.bottom = 11;
  scenova::invertRegion(h.device, r);
  EXPECT_EQ(at(h, 10, 10), 12);
  EXPECT_EQ(at(h, 12, 11), 15);
  EXPECT_EQ(at(h, 13, 11), 0);
  scenova::invertRegion(h.device, r);
  EXPECT_EQ(at(h, 10, 10), 3);
  EXPECT_EQ(device_test::litPixels(h.device).size(), 1u);
}

}  // namespace
