// The button command: the drawing state taken before a button and put back after it.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/recording_device.h"
#include "tests/unit/buttons_fixtures.h"
#include "viewer/buttons/button_commands.h"
#include "viewer/graphics/bgi_device.h"

namespace {

using buttons_test::Command;
using Calls = std::vector<std::string>;

// Plain, bevel size 2, chisel, recessed, drop shadow, auto-stamp, underline hotkey, sunken.
constexpr const char* kStyle = "0000020RJS020E000F080500000B07xxxxxx";
// Twelve field characters come first, and the final '1' marks the button as selected; the texts
// follow. Twelve characters is also the shortest argument that draws anything.
constexpr const char* kSelected = "2S1E3C1U1T01<>Alpha<>a";

// Every preset in SetUp differs from the device defaults, so each value in the restore tail can be
// traced back to exactly one preset.
class ButtonCommand : public ::testing::Test {
 protected:
  testing_support::RecordingDevice dev;
  scenova::ViewerContext ctx{dev};

  void SetUp() override {
    // The style is installed before the presets, so the presets are the state the button command
    // finds and must put back.
    scenova::commandButtonStyle(ctx, Command(kStyle).at(1, 'B'));
    dev.color = 5;
    // The pattern 0xF0F0 comes back as 61680 in the logged setlinestyle call.
    dev.lineSettings = {bgi::USERBIT_LINE, 0xF0F0, bgi::THICK_WIDTH};
    dev.fillSettings = {bgi::USER_FILL, 9};
    dev.textSettings = {bgi::SANS_SERIF_FONT, bgi::VERT_DIR, 4, bgi::LEFT_TEXT, bgi::TOP_TEXT};
    dev.x = 33, dev.y = 44;
    // The recording device keeps no write mode, so the setwritemode(1) in the restore tail can
    // only come from this context field.
    ctx.scriptWriteMode = bgi::XOR_PUT;
    // The restore passes these eight bytes to setfillpattern, with the fill colour 9 as the ninth
    // field.
    ctx.userFillPattern = {1, 2, 3, 4, 5, 6, 7, 8};
  }
  void button(const std::string& arg) { scenova::commandButton(ctx, Command(arg).at(1, 'U')); }
};

TEST_F(ButtonCommand, RestoresTheSnapshotInItsOrder) {
  button(kSelected);
  ASSERT_GE(dev.calls.size(), 7u);
  const Calls tail(dev.calls.end() - 7, dev.calls.end());
  // Write mode comes first and colour comes last, with moveto just before it. The pattern call
  // sits between the text style and the position.
  EXPECT_EQ(tail, (Calls{"setwritemode(1)", "setlinestyle(4,61680,3)", "setfillstyle(12,9)", "settextstyle(3,1,4)",
                         "setfillpattern(1,2,3,4,5,6,7,8,9)", "moveto(33,44)", "setcolor(5)"}));
  const auto& s = ctx.snapshot;
  // The snapshot keeps the values the get* calls reported before the button was drawn, including
  // the user line pattern and the current position 33,44.
  EXPECT_EQ((std::vector<int>{s.color, s.lineStyle, s.lineThickness, s.fillColor, s.fillPattern, s.charSize, s.font,
                              s.textDirection, s.linePattern, s.x, s.y}),
            (std::vector<int>{5, 4, 3, 9, 12, 4, 3, 1, 0xF0F0, 33, 44}));
  // The label is drawn in the script's font and size, horizontally.
  EXPECT_NE(std::find(dev.calls.begin(), dev.calls.end(), "settextstyle(3,0,4)"), dev.calls.end());
}

// With a hatch fill the setfillpattern call is left out, so the tail is six calls rather than
// seven.
TEST_F(ButtonCommand, NoUserPatternUnlessTheFillStyleIsTheUserOne) {
  dev.fillSettings = {bgi::HATCH_FILL, 3};
  ctx.scriptWriteMode = bgi::COPY_PUT;
  button(kSelected);
  const Calls tail(dev.calls.end() - 6, dev.calls.end());
  EXPECT_EQ(tail, (Calls{"setwritemode(0)", "setlinestyle(4,61680,3)", "setfillstyle(7,3)", "settextstyle(3,1,4)",
                         "moveto(33,44)", "setcolor(5)"}));
}

// An eleven-character argument is refused before any snapshot is taken: nothing is logged, and the
// x preset to 77 survives.
TEST_F(ButtonCommand, ElevenCharactersDoNothing) {
  ctx.snapshot.x = 77;
  button("2S1E3C1U1T0");
  EXPECT_TRUE(dev.calls.empty());
  EXPECT_EQ(ctx.snapshot.x, 77);
  button("2S1E3C1U1T00");  // twelve: a button with no texts
  EXPECT_FALSE(dev.calls.empty());
}

// Releasing the clipboard stands for the end of a script file. The style still holds, and its
// auto-stamp fills the clipboard again after the button.
TEST_F(ButtonCommand, StyleOutlivesFilesAndStampReplacesTheClipboard) {
  ctx.clipboard.release();  // the end of a file: the style stays
  button(kSelected);
  EXPECT_EQ(ctx.buttonStyle.flags & scenova::ButtonFlag::kPlain, scenova::ButtonFlag::kPlain);
  EXPECT_TRUE(ctx.clipboard.held());
}

// On the real device: every setting the script had is back, XOR writing included.
TEST(ButtonCommandOnScreen, TheScriptsStateSurvivesASelectedButton) {
  bgi::BgiDevice dev;
  int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
  dev.initgraph(&driver, &mode, "");
  scenova::ViewerContext ctx{dev};
  scenova::commandButtonStyle(ctx, Command(kStyle).at(1, 'B'));
  ctx.userFillPattern = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
  // The pattern is set both on the device and in the context, because the restore takes the bytes
  // from the context.
  dev.setfillpattern(ctx.userFillPattern.data(), 6);
  dev.setcolor(12);
  dev.setlinestyle(bgi::DASHED_LINE, 0, bgi::NORM_WIDTH);
  dev.settextstyle(bgi::TRIPLEX_FONT, bgi::VERT_DIR, 3);
  dev.moveto(300, 200);
  ctx.scriptWriteMode = bgi::XOR_PUT;
  // The device mode and the context's scriptWriteMode are kept equal, as a script would leave
  // them.
  dev.setwritemode(bgi::XOR_PUT);
  const bgi::DeviceState before = dev.state();

  scenova::commandButton(ctx, Command(kSelected).at(1, 'U'));

  const bgi::DeviceState& after = dev.state();
  EXPECT_EQ(after.color, before.color);
  EXPECT_EQ(after.line.linestyle, before.line.linestyle);
  EXPECT_EQ(after.line.thickness, before.line.thickness);
  EXPECT_EQ(after.fill.pattern, bgi::USER_FILL);
  EXPECT_EQ(after.fill.color, 6);
  EXPECT_EQ(after.userFillPattern, before.userFillPattern);
  EXPECT_EQ(after.text.font, before.text.font);
  // The label is drawn horizontally, but the vertical direction is what the script had, so it
  // comes back.
  EXPECT_EQ(after.text.direction, bgi::VERT_DIR);
  EXPECT_EQ(after.text.charsize, before.text.charsize);
  EXPECT_EQ(after.cpX, 300);
  EXPECT_EQ(after.cpY, 200);
  EXPECT_EQ(after.writeMode, bgi::XOR_PUT);
  // Drawing in XOR twice leaves the screen as it was.
  dev.setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  const bgi::Framebuffer screen = dev.framebuffer();
  // Drawing the same line twice leaves the pixels unchanged only if the write mode really came
  // back as XOR.
  dev.line(0, 55, 300, 55);
  dev.line(0, 55, 300, 55);
  EXPECT_TRUE(dev.framebuffer().pixels == screen.pixels);
}

}  // namespace
