// Text: "T" at the current position, "@" at a point, both ending at the first NUL of the argument.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/commands_harness.h"

namespace {

using namespace std::string_view_literals;
using ::testing::ElementsAre;

TEST(Text, DrawsOnceAtTheCurrentPositionAndMovesPastIt) {
  commands_test::CommandHarness h;
  h.run('m', "0A0B");
  h.run('T', "HELLO");
  EXPECT_THAT(h.take(), ElementsAre("moveto(10,11)", "outtext(HELLO)"));
  EXPECT_EQ(h.device.getx(), 10 + 5 * 8);  // the recording device's 8-pixel characters
}

TEST(Text, TakesAnyLength) {
  commands_test::CommandHarness h;
  h.run('T', "");
  h.run('T', std::string(1023, 'x'));
  const auto calls = h.take();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], "outtext()");
  EXPECT_EQ(calls[1], "outtext(" + std::string(1023, 'x') + ")");
}

TEST(Text, EndsAtTheFirstNulNotAtStaleBytes) {
  commands_test::CommandHarness h;
  h.run('T', "LONG ARGUMENT");
  h.run('T', "AB\0CD"sv);
  h.run('T', "HI");  // the buffer still holds "ARGUMENT" behind the NUL
  h.run('@', "0102X\0Y"sv);
  EXPECT_THAT(h.take(), ElementsAre("outtext(LONG ARGUMENT)", "outtext(AB)", "outtext(HI)", "outtextxy(1,2,X)"));
}

TEST(TextAt, DrawsAtThePointWithoutMovingTheCurrentPosition) {
  commands_test::CommandHarness h;
  h.run('m', "0102");
  h.run('@', "0A0BHi");
  h.run('@', "0A0B");  // an empty text: nothing is drawn
  EXPECT_THAT(h.take(), ElementsAre("moveto(1,2)", "outtextxy(10,11,Hi)", "outtextxy(10,11,)"));
  EXPECT_EQ(h.device.getx(), 1);
  EXPECT_EQ(h.device.gety(), 2);
}

TEST(TextAt, KeepsBytesOfEveryValue) {
  commands_test::CommandHarness h;
  h.run('@', "0000\xDB|\\\xFF"sv);
  EXPECT_THAT(h.take(), ElementsAre("outtextxy(0,0,\xDB|\\\xFF)"));
}

}  // namespace
