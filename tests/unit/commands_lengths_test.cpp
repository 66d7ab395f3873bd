// Level-0 rows with an exact argument length: each decodes its fields at their offsets, and one
// character fewer or more makes the whole command do nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/commands_harness.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct ExactRow {
  char letter;
  const char* argument;  // exactly the row's length; fields 01, 02, 03 ... show the offsets
  std::vector<std::string> calls;
};

// Lets gtest print a failing row as its letter and argument.
void PrintTo(const ExactRow& row, std::ostream* os) { *os << row.letter << row.argument; }

// Fields are two base-36 characters, except the four-character pattern of '=', where 1EKF is
// 65535. 'X' draws in 15 because no colour has been set. 'Z' takes nine fields, but its calls show
// only the first two and the seventh and eighth. 'v' adds clip 1.
const ExactRow kExactRows[] = {
    {'=', "021EKF03", {"setlinestyle(2,65535,3)"}},
    {'A', "0102030405", {"arc(1,2,3,4,5)"}},
    {'B', "01020304", {"bar(1,2,3,4)"}},
    {'C', "010203", {"circle(1,2,3)"}},
    {'F', "010203", {"floodfill(1,2,3)"}},
    {'I', "0102030405", {"pieslice(1,2,3,4,5)"}},
    {'L', "01020304", {"line(1,2,3,4)"}},
    {'O', "010203040506", {"ellipse(1,2,3,4,5,6)"}},
    {'V', "010203040506", {"ellipse(1,2,3,4,5,6)"}},
    {'Q', "000102030405060708090A0B0C0D0E0F", {"setallpalette(0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15)"}},
    {'R', "01020304", {"rectangle(1,2,3,4)"}},
    {'S', "0102", {"setfillstyle(1,2)"}},
    {'X', "0102", {"putpixel(1,2,15)"}},
    {'Y', "01020304", {"settextstyle(1,2,3)"}},
    {'Z', "010203040506070800", {"moveto(1,2)", "lineto(7,8)"}},
    {'a', "0102", {"setpalette(1,2)"}},
    {'i', "010203040506", {"sector(1,2,3,4,5,6)"}},
    {'o', "01020304", {"fillellipse(1,2,3,4)"}},
    {'s', "010203040506070809", {"setfillpattern(1,2,3,4,5,6,7,8,9)"}},
    {'v', "01020304", {"setviewport(1,2,3,4,1)"}},
};

class ExactLength : public ::testing::TestWithParam<ExactRow> {};

TEST_P(ExactLength, DecodesEachFieldAtItsOffset) {
  commands_test::CommandHarness h;
  h.run(GetParam().letter, GetParam().argument);
  EXPECT_THAT(h.take(), ElementsAreArray(GetParam().calls));
}

// Every row is non-empty, so size() - 1 cannot wrap.
TEST_P(ExactLength, OneCharacterShortIsIgnored) {
  commands_test::CommandHarness h;
  const std::string arg = GetParam().argument;
  h.run(GetParam().letter, arg.substr(0, arg.size() - 1));
  EXPECT_THAT(h.take(), IsEmpty());
}

TEST_P(ExactLength, OneCharacterLongIsIgnored) {
  commands_test::CommandHarness h;
  h.run(GetParam().letter, std::string(GetParam().argument) + "0");
  EXPECT_THAT(h.take(), IsEmpty());
}

TEST_P(ExactLength, EmptyArgumentIsIgnored) {
  commands_test::CommandHarness h;
  h.run(GetParam().letter, "");
  EXPECT_THAT(h.take(), IsEmpty());
}

// Test names use the row index rather than the argument.
INSTANTIATE_TEST_SUITE_P(Level0, ExactLength, ::testing::ValuesIn(kExactRows),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

// "@" and "m" take 4 characters or more.
TEST(AtLeastFour, ThreeIgnoredFourAndLongerAccepted) {
  // Four characters give x and y, with 0A = 10 and 0B = 11. '@' writes whatever follows as its
  // text, and the text is empty when nothing follows.
  commands_test::CommandHarness h;
  h.run('m', "0A0");
  h.run('@', "0A0");
  EXPECT_THAT(h.take(), IsEmpty());
  h.run('m', "0A0B");
  h.run('m', "0C0D0E0F");  // characters after the first four are not read
  h.run('@', "0A0B");
  h.run('@', "0A0BHi");
  EXPECT_THAT(h.take(), ElementsAre("moveto(10,11)", "moveto(12,13)", "outtextxy(10,11,)", "outtextxy(10,11,Hi)"));
}

TEST(TextStyle, ReadsOnlyTheFirstSixCharacters) {
  commands_test::CommandHarness h;
  // 'Y' still needs eight characters, but the last two never reach the call: ZZ and 00 give the
  // same style, and six characters alone do nothing.
  h.run('Y', "030104ZZ");
  h.run('Y', "03010400");
  h.run('Y', "030104");
  EXPECT_THAT(h.take(), ElementsAre("settextstyle(3,1,4)", "settextstyle(3,1,4)"));
}

TEST(UnknownLetters, HaveNoHandlerAndDoNothing) {
  // The list includes NUL, 255 and the end-of-file marker. The write mode is set to 1 first, so
  // any handler that changed it would show.
  const int letters[] = {'D', 'U', 'l', 'b', 'e', 'K', 'z', '|', '\n', '!', '0', 0, 255, scenova::kEndOfFile};
  for (int letter : letters) {
    EXPECT_EQ(scenova::level0Handler(letter), nullptr) << letter;
    commands_test::CommandHarness h;
    h.ctx.scriptWriteMode = 1;
    h.run(letter, "01020304");
    EXPECT_THAT(h.take(), IsEmpty()) << letter;
    EXPECT_EQ(h.ctx.scriptWriteMode, 1);
  }
}

// In the table 'O' and 'V' log the same ellipse call; here the handler pointers themselves must be
// equal.
TEST(OutlineAndEllipse, ShareOneHandler) { EXPECT_EQ(scenova::level0Handler('O'), scenova::level0Handler('V')); }

}  // namespace
