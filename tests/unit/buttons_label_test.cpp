// Button labels: where they go by orientation, font and justification, and the hotkey marks.
// The recording device measures every character as 8 x charsize wide and 8 x charsize high.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/recording_device.h"
#include "viewer/buttons/button_draw.h"

namespace {

using Calls = std::vector<std::string>;
namespace flag = scenova::ButtonFlag;
namespace lflag = scenova::LabelFlag;

// One row of the placement table: the text, font, character size and orientation, the button and
// label flags, the bevel size, and the single outtextxy call the row expects.
struct LabelCase {
  const char* label;
  uint8_t font, size, orientation;
  uint16_t flags;
  uint8_t labelFlags;
  int8_t bevel;
  const char* expected;  // the outtextxy of the label
};

// Builds a record on the rectangle 100,50 to 160,70 unless other corners are given, and copies
// each case field into the record or its style. Label 14, shadow 1 and underline 11 are fixed and
// all different, so in the ordering test each setcolor call shows which mark comes next.
scenova::ButtonRecord labelled(const LabelCase& c, int16_t l = 100, int16_t t = 50, int16_t r = 160, int16_t b = 70) {
  scenova::ButtonRecord rec;
  rec.left = l, rec.top = t, rec.right = r, rec.bottom = b;
  rec.label = c.label;
  rec.font = c.font, rec.charSize = c.size;
  rec.style.orientation = c.orientation;
  rec.style.flags = c.flags;
  rec.style.labelFlags = c.labelFlags;
  rec.style.bevelSize = c.bevel;
  rec.style.labelColor = 14, rec.style.shadowColor = 1, rec.style.underlineColor = 11;
  return rec;
}

// Keeps the calls whose text starts with prefix, in their order; rfind from position 0 can only
// match there. A prefix such as "line" also keeps any other call name that begins with those
// letters.
std::vector<std::string> only(const Calls& calls, const std::string& prefix) {
  Calls out;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
               [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
  return out;
}

TEST(ButtonLabel, PositionByOrientationFontAndJustification) {
  // One row below drops only the adjust flag, which shows its share of the offset: 22 with it, 25
  // without.
  constexpr uint16_t kFramed = flag::kBevel | flag::kRecessed | flag::kVerticalAdjust;
  const LabelCase cases[] = {
      // Font 0, size 1: th 8, voff -1; "Quit" is 32 wide.
      {"Quit", 0, 1, 0, 0, 0, 0, "outtextxy(114,41,Quit)"},
      {"Quit", 0, 1, 1, 0, 0, 0, "outtextxy(61,57,Quit)"},
      {"Quit", 0, 1, 2, 0, 0, 0, "outtextxy(114,57,Quit)"},
      {"Quit", 0, 1, 3, 0, 0, 0, "outtextxy(167,57,Quit)"},
      {"Quit", 0, 1, 4, 0, 0, 0, "outtextxy(114,73,Quit)"},  // bottom + 3
      // Font 1, size 2: th 16, voff 2, d 3 for "gyp" with vertical adjust; bevel 3 and recessed 2.
      {"gyp", 1, 2, 0, kFramed, 0, 3, "outtextxy(106,22,gyp)"},
      {"gyp", 1, 2, 1, kFramed, 0, 3, "outtextxy(40,50,gyp)"},
      {"gyp", 1, 2, 2, kFramed, 0, 3, "outtextxy(106,48,gyp)"},
      {"gyp", 1, 2, 3, kFramed, 0, 3, "outtextxy(172,50,gyp)"},
      {"gyp", 1, 2, 4, kFramed, 0, 3, "outtextxy(106,75,gyp)"},
      {"gyp", 1, 2, 0, flag::kBevel | flag::kRecessed, 0, 3, "outtextxy(106,25,gyp)"},  // no adjust
      {"gyp", 0, 2, 0, flag::kVerticalAdjust, 0, 0, "outtextxy(106,34,gyp)"},           // font 0 never moves
      {"Qu", 3, 1, 2, flag::kVerticalAdjust, 0, 0, "outtextxy(122,54,Qu)"},             // Q descends in font 3
      {"Qu", 1, 1, 2, flag::kVerticalAdjust, 0, 0, "outtextxy(122,55,Qu)"},
      // Justification, 12 pixels further in with the chisel.
      {"Quit", 0, 1, 0, 0, lflag::kLeftJustify, 0, "outtextxy(105,41,Quit)"},
      {"Quit", 0, 1, 0, flag::kChisel, lflag::kLeftJustify, 0, "outtextxy(117,41,Quit)"},
      {"Quit", 0, 1, 4, flag::kChisel, lflag::kRightJustify, 0, "outtextxy(110,73,Quit)"},
      {"Quit", 0, 1, 2, 0, lflag::kLeftJustify | lflag::kRightJustify, 0, "outtextxy(105,57,Quit)"},
      {"Quit", 0, 1, 1, flag::kChisel, lflag::kLeftJustify, 0, "outtextxy(61,57,Quit)"},  // beside: not justified
  };
  // For the rows above and below the button, x is (left + right - text width) / 2. For "Quit",
  // (100 + 160 - 32) / 2 = 114; for "gyp" at size 2, (260 - 48) / 2 = 106. A fresh device per row
  // keeps one row's calls out of the next.
  for (const auto& c : cases) {
    testing_support::RecordingDevice dev;
    scenova::drawLabel(dev, labelled(c));
    EXPECT_EQ(only(dev.calls, "outtextxy"), (Calls{c.expected})) << c.label << " orientation " << int{c.orientation};
    EXPECT_EQ(dev.calls.front(), "settextstyle(" + std::to_string(c.font) + ",0," + std::to_string(c.size) + ")");
  }
}

TEST(ButtonLabel, DivisionsTruncateTowardZero) {
  testing_support::RecordingDevice dev;
  // (0 + 5 - 32) / 2 = -13 and (0 + 3 - 8) / 2 = -2, where rounding down would give -14 and -3.
  scenova::drawLabel(dev, labelled({"Quit", 0, 1, 2, 0, 0, 0, ""}, 0, 0, 5, 3));
  // The y of -1 is the truncated -2 moved by the font-0 vertical offset of -1 given in the
  // placement table.
  EXPECT_EQ(only(dev.calls, "outtextxy"), (Calls{"outtextxy(-13,-1,Quit)"}));
}

TEST(ButtonLabel, UndefinedOrientationDrawsNoLabel) {
  testing_support::RecordingDevice dev;
  // Orientation 5 lies past the placements 0 to 4 tested above: even with the underline flag set,
  // neither text nor line is drawn.
  scenova::drawLabel(dev, labelled({"Quit", 0, 1, 5, flag::kUnderlineHotkey, 0, 0, ""}));
  EXPECT_TRUE(only(dev.calls, "outtextxy").empty());
  EXPECT_TRUE(only(dev.calls, "line").empty());
}

TEST(ButtonLabel, ShadowLabelAndHotkeyMarksInOrder) {
  testing_support::RecordingDevice dev;
  auto rec = labelled({"Exit", 0, 1, 0, flag::kDropShadow | flag::kUnderlineHotkey, lflag::kHotkeyColor, 0, ""});
  rec.hotkey = 'x';
  scenova::drawLabel(dev, rec);
  // The shadow is drawn first, one pixel right and down in colour 1, then the label in 14. With
  // the hotkey-colour flag the matched x is drawn again on its own in the underline colour, at 114
  // + 8 = 122. The underline spans that one 8-pixel cell at y 50, just below text 8 high starting
  // at 41. Its shadow copy follows, one pixel right and down, in colour 1.
  EXPECT_EQ(dev.calls, (Calls{"settextstyle(0,0,1)", "settextjustify(0,2)", "setcolor(1)", "outtextxy(115,42,Exit)",
                              "setcolor(14)", "outtextxy(114,41,Exit)", "setcolor(11)", "outtextxy(122,41,x)",
                              "setcolor(11)", "line(122,50,130,50)", "setcolor(1)", "line(123,51,131,51)"}));
}

TEST(ButtonLabel, HotkeyUnderlinePositions) {
  struct Case {
    LabelCase label;
    int8_t hotkey;
    const char* underline;  // "" for none
  };
  // The hotkey is found regardless of case, and its index times the character width gives where
  // the line starts. For "Quit" at size 2 the text starts at (260 - 64) / 2 = 98, so 'i' at index
  // 2 starts at 98 + 2 x 16 = 130. An absent code, a code of 0, or a button without the underline
  // flag draws no line.
  const Case cases[] = {
      {{"Quit", 0, 1, 0, flag::kUnderlineHotkey, 0, 0, ""}, 'q', "line(114,50,122,50)"},  // starts at X
      {{"Exit", 0, 1, 0, flag::kUnderlineHotkey, 0, 0, ""}, 'x', "line(122,50,130,50)"},  // after the E
      {{"Quit", 0, 2, 0, flag::kUnderlineHotkey, 0, 0, ""}, 'i', "line(130,50,146,50)"},  // uoff 2 - size
      {{"Jump", 1, 2, 4, flag::kUnderlineHotkey, 0, 0, ""}, 'J', "line(98,93,114,93)"},   // J descends: th / 5
      {{"aJa", 1, 2, 4, flag::kUnderlineHotkey, 0, 0, ""}, 'a', "line(106,90,122,90)"},   // a does not
      {{"Quit", 0, 1, 0, flag::kUnderlineHotkey, 0, 0, ""}, 'z', ""},
      {{"Quit", 0, 1, 0, flag::kUnderlineHotkey, 0, 0, ""}, 0, ""},
      {{"Quit", 0, 1, 0, 0, 0, 0, ""}, 'q', ""},  // no underline flag
  };
  for (const auto& c : cases) {
    testing_support::RecordingDevice dev;
    auto rec = labelled(c.label);
    rec.hotkey = c.hotkey;
    scenova::drawLabel(dev, rec);
    const Calls expected = *c.underline ? Calls{c.underline} : Calls{};
    EXPECT_EQ(only(dev.calls, "line"), expected) << c.label.label << " " << int{c.hotkey};
  }
}

// Whether text descends depends on the font. In this table, fonts 0 and -1 give false for g, g and
// J descend in fonts 1 and 2, Q only in 3 and 4, and h and Y only in 4. Font 10 counts y but not
// Y, and the empty string gives false.
TEST(ButtonLabel, DescenderTestByFont) {
  struct Case {
    const char* text;
    int font;
    bool descends;
  };
  const Case cases[] = {
      {"gjJpqy", 0, false}, {"g", -1, false}, {"g", 1, true},    {"J", 2, true}, {"Q", 1, false},
      {"Q", 3, true},       {"Q", 4, true},   {"h", 4, true},    {"Y", 4, true}, {"h", 3, false},
      {"Y", 10, false},     {"G", 5, false},  {"xyz", 10, true}, {"", 4, false}, {"ABC", 3, false},
  };
  for (const auto& c : cases) EXPECT_EQ(scenova::hasDescender(c.text, c.font), c.descends) << c.text << c.font;
}

TEST(ButtonLabel, FindHotkeyIgnoresTheCaseOfLettersOnly) {
  struct Case {
    const char* text;
    int8_t code;
    size_t pos;
  };
  constexpr size_t none = std::string_view::npos;
  // ASCII letters match in either case and the first match wins, so 'A' finds index 0 in "aAa".
  // Other bytes must match exactly: '{' does not find '[' and 0xC9 does not find 0xE9, though each
  // pair differs only in the bit that separates upper from lower case letters. A code of 0 finds
  // nothing.
  const Case cases[] = {
      {"Quit", 'q', 0},
      {"Quit", 'Q', 0},
      {"quit", 'Q', 0},
      {"Exit", 'X', 1},
      {"aAa", 'A', 0},
      {"Quit", 0, none},
      {"Quit", 'z', none},
      {"a[b", '{', none},
      {"a[b", '[', 1},
      {"caf\xE9", static_cast<int8_t>(0xE9), 3},
      {"caf\xE9", static_cast<int8_t>(0xC9), none},
  };
  for (const auto& c : cases) EXPECT_EQ(scenova::findHotkey(c.text, c.code), c.pos) << c.text << int{c.code};
}

}  // namespace
