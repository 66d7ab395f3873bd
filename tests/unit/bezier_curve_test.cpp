// The curve drawer: the exact pixels of the halving in fixed point, the order of the segments, the
// unsigned reading of the fields, and the clamp on the depth.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/commands_harness.h"
#include "viewer/commands/bezier.h"

namespace {

using namespace std::string_view_literals;
using ::testing::ElementsAreArray;

struct CurveCase {
  std::string argument;  // the "Z" argument: four points and the count
  std::vector<std::string> calls;
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << 'Z' << c.argument; }

const std::string kArch = "000000" "2S" "2S2S" "2S00";   // (0,0) (0,100) (100,100) (100,0)
const std::string kWave = "0A0A" "0K1E" "1Y05" "2I14";   // (10,10) (20,50) (70,5) (90,40)

const CurveCase kCurveCases[] = {
    {kArch + "07", {"moveto(0,0)", "lineto(100,0)"}},
    {kArch + "08", {"moveto(0,0)", "lineto(50,75)", "lineto(100,0)"}},
    // Truncated, not rounded: 15 and 56, not 16 and 57.
    {kArch + "0G", {"moveto(0,0)", "lineto(15,56)", "lineto(50,75)", "lineto(84,56)", "lineto(100,0)"}},
    {kWave + "07", {"moveto(10,10)", "lineto(90,40)"}},
    {kWave + "08", {"moveto(10,10)", "lineto(46,26)", "lineto(90,40)"}},
    {kWave + "0G", {"moveto(10,10)", "lineto(23,26)", "lineto(46,26)", "lineto(70,26)", "lineto(90,40)"}},
    // Depth 1 runs from count 8 to 15.
    {kWave + "0F", {"moveto(10,10)", "lineto(46,26)", "lineto(90,40)"}},
    // The averages truncate at every step: rounding them would put the fifth point at (340, 169).
    {"GV88" "B797" "4U2E" "EA38" "0O",
     {"moveto(607,296)", "lineto(530,297)", "lineto(458,278)", "lineto(398,246)", "lineto(356,207)",
      "lineto(340,168)", "lineto(356,136)", "lineto(412,116)", "lineto(514,116)"}},
    // Four equal points: 2^depth segments of length zero.
    {"0507050705070507" "0G", {"moveto(5,7)", "lineto(5,7)", "lineto(5,7)", "lineto(5,7)", "lineto(5,7)"}},
    // A negative field takes part as 65536 + value (two spaces are -851, so 64685): the middle runs far
    // off, yet the ends come out at the field's own value.
    {"  00" "0000" "0000" "2S00" "08", {"moveto(-851,0)", "lineto(8098,0)", "lineto(100,0)"}},
    {"    " "    " "    " "    " "08", {"moveto(-851,-851)", "lineto(-851,-851)", "lineto(-851,-851)"}},
};

class Curve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(Curve, ReachesExactlyThesePointsInOrder) {
  commands_test::CommandHarness h;
  h.run('Z', GetParam().argument);
  EXPECT_THAT(h.take(), ElementsAreArray(GetParam().calls));
}

INSTANTIATE_TEST_SUITE_P(Bezier, Curve, ::testing::ValuesIn(kCurveCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

struct DepthCase {
  std::string count;
  std::size_t segments;
};

// Count 76 is depth 9; 84 is depth 10, the bound; anything deeper is drawn at the bound.
const DepthCase kDepthCases[] = {
    {"0N", 4}, {"0O", 8}, {"24", 512}, {"2C", 1024}, {"2K", 1024}, {"ZZ", 1024},
    {"1\x12", 1024},  // 36 - 37 = -1: count 65535, depth 8191
};

TEST(CurveDepth, IsTheCountOverEightClampedToTheBound) {
  for (const auto& c : kDepthCases) {
    commands_test::CommandHarness h;
    h.run('Z', kWave + c.count);
    const auto calls = h.take();
    ASSERT_EQ(calls.size(), c.segments + 1) << c.count;
    EXPECT_EQ(calls.front(), "moveto(10,10)");
    EXPECT_EQ(calls.back(), "lineto(90,40)");
  }
}

TEST(CurveDepth, DeepRequestsDrawTheCurveAtTheBound) {
  testing_support::RecordingDevice deep, bound;
  scenova::drawCurve(deep, 0, 0, 0, 639, 639, 0, 639, 349, 8191);
  scenova::drawCurve(bound, 0, 0, 0, 639, 639, 0, 639, 349, scenova::kMaxCurveDepth);
  EXPECT_EQ(deep.calls, bound.calls);
}

// Text drawn next at the current position starts where the curve ended.
TEST(Curve, LeavesTheCurrentPositionAtTheFourthPoint) {
  commands_test::CommandHarness h;
  h.run('Z', kWave + "0G");
  h.run('T', "Hi");
  const auto calls = h.take();
  EXPECT_EQ(calls.back(), "outtext(Hi)");
  EXPECT_EQ(h.device.getx(), 90 + 2 * 8);
  EXPECT_EQ(h.device.gety(), 40);
}

}  // namespace
