// Outlined ("P") and filled ("p") polygons: the 2 + 4n length rule, the count against the points
// present, and the closing point of the outline.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/commands_harness.h"

namespace {

using ::testing::ElementsAreArray;

struct PolygonCase {
  char letter;
  std::string argument;
  std::vector<std::string> calls;  // empty: ignored
};

void PrintTo(const PolygonCase& c, std::ostream* os) { *os << c.letter << c.argument; }

// Points used below: (0,0), (10,0), (10,10), (1,2).
const std::string kTriangle = "00000A000A0A";
const std::string kFourPoints = kTriangle + "0102";

const PolygonCase kPolygonCases[] = {
    {'P', "03" + kTriangle, {"drawpoly(4,(0,0),(10,0),(10,10),(0,0))"}},
    {'p', "03" + kTriangle, {"fillpoly(3,(0,0),(10,0),(10,10))"}},
    // More points than the count: the rest are never read.
    {'P', "03" + kFourPoints, {"drawpoly(4,(0,0),(10,0),(10,10),(0,0))"}},
    {'p', "03" + kFourPoints, {"fillpoly(3,(0,0),(10,0),(10,10))"}},
    {'p', "01" + kFourPoints, {"fillpoly(1,(0,0))"}},
    // A count above the points present.
    {'P', "05" + kTriangle, {}},
    {'p', "04" + kTriangle, {}},
    // A negative count ('/' is -8, so "/0" is -288).
    {'P', "/0" + kTriangle, {}},
    {'p', "/0" + kTriangle, {}},
    // Lengths that are not 2 + 4n.
    {'P', "0300", {}},
    {'p', "0300", {}},
    {'P', "03000", {}},
    {'p', "03000", {}},
    {'P', "03" + kTriangle + "0", {}},
    {'P', "0", {}},
    {'p', "", {}},
    // Count 0: the outline is point 0 alone; a filled polygon of no points goes to the library as is.
    {'P', "00" + kFourPoints, {"drawpoly(1,(0,0))"}},
    {'p', "00" + kFourPoints, {"fillpoly(0)"}},
    // No points at all: an outline needs one, a fill of count 0 does not.
    {'P', "00", {}},
    {'p', "00", {"fillpoly(0)"}},
    {'P', "01" + kFourPoints.substr(12), {"drawpoly(2,(1,2),(1,2))"}},
};

class Polygon : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(Polygon, FollowsTheCountAndLengthRules) {
  commands_test::CommandHarness h;
  h.run(GetParam().letter, GetParam().argument);
  EXPECT_THAT(h.take(), ElementsAreArray(GetParam().calls));
}

INSTANTIATE_TEST_SUITE_P(Level0, Polygon, ::testing::ValuesIn(kPolygonCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The longest argument the buffer holds, 1,022 characters, carries 255 points.
TEST(Polygon, LongestArgumentDrawsAllItsPoints) {
  std::string argument = "73";  // 7 x 36 + 3 = 255
  for (int i = 0; i < 255; ++i) argument += (i == 254 ? "ZZ0Z" : "0102");
  commands_test::CommandHarness h;
  h.run('P', argument);
  const auto calls = h.take();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].rfind("drawpoly(256,(1,2),", 0), 0u);
  EXPECT_TRUE(calls[0].ends_with(",(1295,35),(1,2))"));
}

}  // namespace
