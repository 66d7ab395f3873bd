// Colour, write mode, palette and fill pattern: one- and two-character fields, the write mode the
// viewer keeps for buttons, and the 8-bit values kept from 16-bit fields.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/commands_harness.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct ColourCase {
  const char* argument;
  std::vector<std::string> calls;
};

TEST(Colour, OneCharacterIsADigitTwoAreAMegaNumOthersAreIgnored) {
  const ColourCase cases[] = {
      {"F", {"setcolor(15)"}},
      {"0F", {"setcolor(15)"}},
      {"1", {"setcolor(1)"}},
      {"10", {"setcolor(36)"}},  // two characters: 1 x 36
      {"a", {"setcolor(42)"}},   // lower case is not folded
      {"00F", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    commands_test::CommandHarness h;
    h.run('c', c.argument);
    EXPECT_THAT(h.take(), ElementsAreArray(c.calls)) << c.argument;
  }
}

TEST(Pixel, UsesTheColourLastSet) {
  commands_test::CommandHarness h;
  h.run('c', "0E");
  h.run('X', "0A0B");
  EXPECT_THAT(h.take(), ElementsAre("setcolor(14)", "putpixel(10,11,14)"));
}

struct WriteModeCase {
  int8_t before;
  const char* argument;
  int8_t after;
  std::string setwritemode;
};

void PrintTo(const WriteModeCase& c, std::ostream* os) { *os << int{c.before} << " \"" << c.argument << '"'; }

// "E" is "W" after a clear, so both letters run the same table.
const WriteModeCase kWriteModeCases[] = {
    {1, "", 1, "setwritemode(1)"},   // no field: the kept mode is applied again
    {0, "1", 1, "setwritemode(1)"},  // one character
    {1, "0", 0, "setwritemode(0)"},
    {0, "Z", 35, "setwritemode(35)"},  // the library refuses it; the viewer keeps it anyway
    {1, "00", 0, "setwritemode(0)"},   // two characters
    {0, "01", 1, "setwritemode(1)"},
    {0, "7B", 7, "setwritemode(7)"},        // 263: only the low 8 bits are kept
    {0, "3K", -128, "setwritemode(-128)"},  // 128 read as signed 8 bits
    {1, "000", 1, "setwritemode(1)"},       // three characters: not read
    {0, "100", 0, "setwritemode(0)"},
};

class WriteMode : public ::testing::TestWithParam<WriteModeCase> {};

TEST_P(WriteMode, W) {
  commands_test::CommandHarness h;
  h.ctx.scriptWriteMode = GetParam().before;
  h.run('W', GetParam().argument);
  EXPECT_EQ(h.ctx.scriptWriteMode, GetParam().after);
  EXPECT_THAT(h.take(), ElementsAre(GetParam().setwritemode));
}

TEST_P(WriteMode, EClearsFirst) {
  commands_test::CommandHarness h;
  h.ctx.scriptWriteMode = GetParam().before;
  h.run('E', GetParam().argument);
  EXPECT_EQ(h.ctx.scriptWriteMode, GetParam().after);
  EXPECT_THAT(h.take(), ElementsAre("cleardevice()", GetParam().setwritemode));
}

INSTANTIATE_TEST_SUITE_P(Level0, WriteMode, ::testing::ValuesIn(kWriteModeCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Palette, EntriesKeepTheLowEightBitsAsSigned) {
  commands_test::CommandHarness h;
  h.run('Q', "3F3E3D3C3B3A39383736353433327B3K");
  EXPECT_THAT(h.take(), ElementsAre("setallpalette(123,122,121,120,119,118,117,116,115,114,113,112,111,110,7,-128)"));
}

TEST(Palette, ThirtyOrThirtyFourCharactersChangeNothing) {
  commands_test::CommandHarness h;
  h.run('Q', std::string(30, '1'));
  h.run('Q', std::string(34, '1'));
  EXPECT_THAT(h.take(), IsEmpty());
}

TEST(PaletteEntry, PassesBothValuesWhole) {
  commands_test::CommandHarness h;
  h.run('a', "3K7B");
  EXPECT_THAT(h.take(), ElementsAre("setpalette(128,263)"));
}

TEST(UserFillPattern, RowsKeepTheLowEightBitsAndOutliveOtherFillStyles) {
  commands_test::CommandHarness h;
  h.run('s', "0102030405067B3K0E");
  h.run('S', "010F");
  EXPECT_THAT(h.take(), ElementsAre("setfillpattern(1,2,3,4,5,6,7,128,14)", "setfillstyle(1,15)"));
  EXPECT_THAT(h.ctx.userFillPattern, ElementsAre(1, 2, 3, 4, 5, 6, 7, 128));
}

TEST(UserFillPattern, AWrongLengthLeavesTheRowsAlone) {
  commands_test::CommandHarness h;
  h.ctx.userFillPattern = {9, 8, 7, 6, 5, 4, 3, 2};
  h.run('s', "01020304050607080");
  h.run('s', "0102030405060708090");
  EXPECT_THAT(h.take(), IsEmpty());
  EXPECT_THAT(h.ctx.userFillPattern, ElementsAre(9, 8, 7, 6, 5, 4, 3, 2));
}

TEST(LineStyle, UserPatternKeepsAllSixteenBits) {
  commands_test::CommandHarness h;
  h.run('=', "041EKF01");
  h.run('=', "0400ZZ03");
  h.run('=', "041EKG01");  // 65536 wraps to 0
  EXPECT_THAT(h.take(), ElementsAre("setlinestyle(4,65535,1)", "setlinestyle(4,1295,3)", "setlinestyle(4,0,1)"));
}

}  // namespace
