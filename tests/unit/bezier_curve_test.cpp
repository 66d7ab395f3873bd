// The curve drawer: the exact points of each segment, their order, the unsigned reading of the fields,
// and the cap on the count.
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

const std::string kArch =
    "000000"
    "2S"
    "2S2S"
    "2S00";  // (0,0) (0,100) (100,100) (100,0)
const std::string kWave =
    "0A0A"
    "0K1E"
    "1Y05"
    "2I14";  // (10,10) (20,50) (70,5) (90,40)

const CurveCase kCurveCases[] = {
    // Counts 0 and 1 are one straight line.
    {kArch + "00", {"moveto(0,0)", "lineto(100,0)"}},
    {kArch + "01", {"moveto(0,0)", "lineto(100,0)"}},
    {kArch + "02", {"moveto(0,0)", "lineto(50,75)", "lineto(100,0)"}},
    // Truncated, not rounded: (25.9, 66.7) and (74.1, 66.7).
    {kArch + "03", {"moveto(0,0)", "lineto(25,66)", "lineto(74,66)", "lineto(100,0)"}},
    {kWave + "03", {"moveto(10,10)", "lineto(30,27)", "lineto(62,25)", "lineto(90,40)"}},
    // The third point is exactly y = 120 in rational arithmetic; the double evaluation lands just below
    // and truncates to 119, as the reference pictures show.
    {"3823"
     "4547"
     "1A2A"
     "3M4O"
     "05",
     {"moveto(116,75)", "lineto(122,105)", "lineto(110,115)", "lineto(98,119)", "lineto(99,132)", "lineto(130,168)"}},
    {"GV88"
     "A787"
     "4U2E"
     "EA38"
     "08",
     {"moveto(607,296)", "lineto(520,286)", "lineto(443,263)", "lineto(382,230)", "lineto(343,194)", "lineto(330,159)",
      "lineto(351,131)", "lineto(410,115)", "lineto(514,116)"}},
    // Four equal points: segments of length zero.
    {"0507050705070507"
     "03",
     {"moveto(5,7)", "lineto(5,7)", "lineto(5,7)", "lineto(5,7)"}},
    // A negative field takes part as 65536 + value (two spaces are -851, so 64685): the middle runs far
    // off, yet the ends come out at the field's own value.
    {"  00"
     "0000"
     "0000"
     "2S00"
     "02",
     {"moveto(-851,0)", "lineto(8098,0)", "lineto(100,0)"}},
    {"    "
     "    "
     "    "
     "    "
     "02",
     {"moveto(-851,-851)", "lineto(-851,-851)", "lineto(-851,-851)"}},
};

class Curve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(Curve, ReachesExactlyThesePointsInOrder) {
  commands_test::CommandHarness h;
  h.run('Z', GetParam().argument);
  EXPECT_THAT(h.take(), ElementsAreArray(GetParam().calls));
}

INSTANTIATE_TEST_SUITE_P(Bezier, Curve, ::testing::ValuesIn(kCurveCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

struct CountCase {
  std::string count;
  std::size_t segments;
};

// The count is the number of segments, up to the cap; anything larger is drawn at the cap.
const CountCase kCountCases[] = {
    {"04", 4}, {"1E", 50}, {"ZZ", 1295}, {"1\x12", scenova::kMaxCurveSegments},  // 36 - 37 = -1: count 65535
};

TEST(CurveCount, IsTheNumberOfSegmentsUpToTheCap) {
  for (const auto& c : kCountCases) {
    commands_test::CommandHarness h;
    h.run('Z', kWave + c.count);
    const auto calls = h.take();
    ASSERT_EQ(calls.size(), c.segments + 1) << c.count;
    EXPECT_EQ(calls.front(), "moveto(10,10)");
    EXPECT_EQ(calls.back(), "lineto(90,40)");
  }
}

TEST(CurveCount, LargerCountsDrawTheCurveAtTheCap) {
  testing_support::RecordingDevice large, cap;
  const scenova::CurvePoints far{0, 0, 0, 639, 639, 0, 639, 349};
  scenova::drawCurve(large, far, 65535);
  scenova::drawCurve(cap, far, scenova::kMaxCurveSegments);
  EXPECT_EQ(large.calls, cap.calls);
}

// The points are worked out in batches before they are drawn: every step, on both sides of a
// batch's end, is still the curve's own point in order.
TEST(CurveCount, EveryStepIsTheCurvesPointInOrder) {
  const scenova::CurvePoints wave{10, 10, 20, 50, 70, 5, 90, 40};
  for (const uint16_t n : {63, 64, 65, 128, 129, 1000}) {
    testing_support::RecordingDevice device;
    scenova::drawCurve(device, wave, n);
    ASSERT_EQ(device.calls.size(), n + 1u) << n;
    for (uint32_t k = 1; k <= n; ++k) {
      int16_t x = 0, y = 0;
      scenova::curvePointAt(wave, k, n, x, y);
      ASSERT_EQ(device.calls[k], "lineto(" + std::to_string(x) + "," + std::to_string(y) + ")") << n << " " << k;
    }
  }
}

// The batched drawer makes the plain drawer's calls, point for point: counts of no batch, one, a
// batch's end either side, the cap and past it, on the screen and far off it (drawn cut).
TEST(CurveCount, BatchedCallsAreThePlainDrawersCalls) {
  const scenova::CurvePoints curves[] = {{10, 10, 20, 50, 70, 5, 90, 40},
                                         {0, 0, 64685, 349, 0, 64685, 639, 349},
                                         {639, 349, 639, 349, 639, 349, 639, 349}};
  for (const auto& curve : curves) {
    for (const uint16_t n : {0, 1, 2, 63, 64, 65, 127, 128, 129, 1000, 4095, 4096, 4097, 65535}) {
      testing_support::RecordingDevice batched, plain;
      scenova::drawCurve(batched, curve, n);
      scenova::drawCurvePlain(plain, curve, n);
      ASSERT_EQ(batched.calls, plain.calls) << "count " << n << " from x " << curve.x1 << " via " << curve.x2;
    }
  }
}

// Text drawn next at the current position starts where the curve ended.
TEST(Curve, LeavesTheCurrentPositionAtTheFourthPoint) {
  commands_test::CommandHarness h;
  h.run('Z', kWave + "03");
  h.run('T', "Hi");
  const auto calls = h.take();
  EXPECT_EQ(calls.back(), "outtext(Hi)");
  EXPECT_EQ(h.device.getx(), 90 + 2 * 8);
  EXPECT_EQ(h.device.gety(), 40);
}

}  // namespace
