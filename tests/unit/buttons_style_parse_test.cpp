// The button style command and the parsing of button definitions into records.
#include <gtest/gtest.h>

#include "tests/support/recording_device.h"
#include "tests/unit/buttons_fixtures.h"
#include "viewer/buttons/button_commands.h"
#include "viewer/buttons/button_record.h"

namespace {

using buttons_test::Command;
using scenova::parseButton;
using scenova::ButtonFlag::kBevel;
using scenova::ButtonFlag::kIcon;
using scenova::ButtonFlag::kPlain;

// Thirteen fields of two base-36 characters and one four-character flags field, 30 in all. For
// example 5K is 5 x 36 + 20 = 200, and 01EQ is 1296 + 14 x 36 + 26 = 1826. No expectation below
// checks the last six characters, 12345Z.
constexpr const char* kStyle = "5K0B0401EQ030E010F080502070B0712345Z";  // 36 characters

TEST(ButtonStyleCommand, SetsEveryFieldFromThirtySixCharacters) {
  testing_support::RecordingDevice dev;
  scenova::ViewerContext ctx{dev};
  scenova::commandButtonStyle(ctx, Command(kStyle).at(1, 'B'));
  const scenova::ButtonStyle& s = ctx.buttonStyle;
  EXPECT_EQ(s.width, -56);  // 200 held as a signed byte
  EXPECT_EQ(s.height, 11);
  EXPECT_EQ(s.orientation, 4);
  EXPECT_EQ(s.flags, 1826);
  EXPECT_EQ(s.bevelSize, 3);
  EXPECT_EQ(s.labelColor, 14);
  EXPECT_EQ(s.shadowColor, 1);
  EXPECT_EQ(s.brightColor, 15);
  EXPECT_EQ(s.darkColor, 8);
  EXPECT_EQ(s.surfaceColor, 5);
  EXPECT_EQ(s.groupNumber, 2);
  EXPECT_EQ(s.labelFlags, 7);
  EXPECT_EQ(s.underlineColor, 11);
  EXPECT_EQ(s.cornerColor, 7);
  // Setting the style draws nothing.
  EXPECT_TRUE(dev.calls.empty());
}

// The same context is reused for the 35-character, 37-character and empty arguments, so each of
// them must leave flags and width at their default of 0.
TEST(ButtonStyleCommand, OtherLengthsChangeNothing) {
  testing_support::RecordingDevice dev;
  scenova::ViewerContext ctx{dev};
  const std::string style = kStyle;
  for (const std::string& arg : {style.substr(0, 35), style + "0", std::string()}) {
    scenova::commandButtonStyle(ctx, Command(arg).at(1, 'B'));
    EXPECT_EQ(ctx.buttonStyle.flags, 0) << arg.size();
    EXPECT_EQ(ctx.buttonStyle.width, 0) << arg.size();
  }
}

TEST(ButtonStyleCommand, FieldsWrapToTheirWidths) {
  testing_support::RecordingDevice dev;
  scenova::ViewerContext ctx{dev};
  // Flags 1EKF: all 16 bits; label colour ZZ = 1295, of which the low 8 bits are 15.
  scenova::commandButtonStyle(ctx, Command("0000001EKF00ZZ0000000000000000xxxxxx").at(1, 'B'));
  // 1EKF is 46656 + 14 x 1296 + 20 x 36 + 15 = 65535.
  EXPECT_EQ(ctx.buttonStyle.flags, 0xFFFF);
  EXPECT_EQ(ctx.buttonStyle.labelColor, 15);
}

// Twelve characters of corners, hotkey and state come first, and the rest splits at each "<>" into
// icon, label and third text. A lone < or > stays in the text, missing pieces are empty, and
// pieces past the third are dropped. "<<>>" splits at its middle pair.
TEST(ParseButton, TextsSplitAtTheSeparator) {
  struct Case {
    const char* texts;
    const char* icon;
    const char* label;
    const char* third;
  };
  const Case cases[] = {
      {"ICON<>Label<>cmd", "ICON", "Label", "cmd"},
      {"<>OK", "", "OK", ""},
      {"ABC", "ABC", "", ""},
      {"A<B", "A<B", "", ""},
      {"", "", "", ""},
      {"a<>b<>c<>d<>e", "a", "b", "c"},
      {"<<>>", "<", ">", ""},
      {"x>y<><><>", "x>y", "", ""},
  };
  for (const auto& c : cases) {
    const auto button = parseButton(std::string("0A0B0C0D0000") + c.texts, {}, 0, 1);
    ASSERT_TRUE(button.has_value());
    EXPECT_EQ(button->iconName, c.icon) << c.texts;
    EXPECT_EQ(button->label, c.label) << c.texts;
    EXPECT_EQ(button->thirdText, c.third) << c.texts;
  }
}

TEST(ParseButton, TextsEndAtANulByte) {
  // The length 27 keeps the NUL inside the string. Parsing stops there, so the label is cut to
  // "La" and the third text is never reached.
  const std::string arg("0A0B0C0D0000Icon<>La\0bel<>x", 27);
  const auto button = parseButton(arg, {}, 0, 1);
  EXPECT_EQ(button->iconName, "Icon");
  EXPECT_EQ(button->label, "La");
  EXPECT_EQ(button->thirdText, "");
}

// When the style gives both a width and a height, they set the far corner from the command's left
// and top (2S = 100, 1E = 50). If either is 0, both far corners come from the command (3C = 120,
// 1U = 66). 8C is 300, and adding the width of -56 gives 244.
TEST(ParseButton, CornersOfPlainButtons) {
  struct Case {
    int8_t width, height;
    uint16_t flags;
    const char* arg;
    int16_t left, top, right, bottom;
  };
  const Case cases[] = {
      {20, 10, kPlain, "2S1E0A0B0000", 100, 50, 120, 60},  // the style's size wins
      {0, 10, kPlain, "2S1E3C1U0000", 100, 50, 120, 66},   // no width: the command's corner
      {20, 0, kPlain, "2S1E3C1U0000", 100, 50, 120, 66},
      {-56, 10, kPlain, "8C1E0A0B0000", 300, 50, 244, 60},  // a width of 200 acts as -56
      {127, 127, kPlain, "ZZZZ00000000", 1295, 1295, 1422, 1422},
  };
  for (const auto& c : cases) {
    scenova::ButtonStyle style;
    style.width = c.width;
    style.height = c.height;
    style.flags = c.flags;
    const auto b = parseButton(c.arg, style, 0, 1);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->left, c.left) << c.arg;
    EXPECT_EQ(b->top, c.top) << c.arg;
    EXPECT_EQ(b->right, c.right) << c.arg;
    EXPECT_EQ(b->bottom, c.bottom) << c.arg;
  }
}

// Characters 8 and 9 are the hotkey, kept as a signed byte: 1T = 65, and ZZ = 1295 keeps 15.
// Characters 10 and 11 are the state, and only its low bit selects: 01, 11 and 0Z (35) select, 10
// (36) and 02 do not.
TEST(ParseButton, HotkeyStateFontAndBevel) {
  struct Case {
    const char* fields;  // hotkey and state, characters 8 to 11
    int8_t hotkey;
    bool selected;
  };
  const Case cases[] = {
      {"1T00", 65, false}, {"0010", 0, false}, {"0001", 0, true},
      {"0011", 0, true},   {"ZZ0Z", 15, true}, {"3B02", 119, false},
  };
  scenova::ButtonStyle style;
  style.bevelSize = 3;  // without the bevel flag it counts as 0
  for (const auto& c : cases) {
    // The last two arguments become the font and the character size unchanged.
    const auto b = parseButton(std::string("00000000") + c.fields, style, 4, 3);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->hotkey, c.hotkey) << c.fields;
    EXPECT_EQ(b->selected(), c.selected) << c.fields;
    EXPECT_EQ(b->style.bevelSize, 0);
    EXPECT_EQ(b->font, 4);
    EXPECT_EQ(b->charSize, 3);
  }
  style.flags = kBevel;
  EXPECT_EQ(parseButton("000000000000", style, 0, 1)->style.bevelSize, 3);
}

// Without the icon flag the name is kept as written. With it, the name is upper-cased and a bare
// name gets ".ICN"; the path with a dotted folder gets no suffix.
TEST(ParseButton, IconNamesCompletedOnlyForIconButtons) {
  scenova::ButtonStyle style;
  EXPECT_EQ(parseButton("000000000000btn<>x", style, 0, 1)->iconName, "btn");
  style.flags = kIcon;
  EXPECT_EQ(parseButton("000000000000btn<>x", style, 0, 1)->iconName, "BTN.ICN");
  EXPECT_EQ(parseButton("000000000000c:\\art.new\\btn", style, 0, 1)->iconName, "C:\\ART.NEW\\BTN");
}

}  // namespace
