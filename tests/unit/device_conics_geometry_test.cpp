// The ellipse quadrant's closed forms against the plain step-by-step midpoint algorithm, the
// row extents the fills use, and the arc sweep's reading of angles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "viewer/graphics/conic_geometry.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The plain incremental ellipse, one quadrant from (0, b), y up: each step takes the next
// pixel with the smaller residual |F|, where F is the equation divided by the shorter radius
// squared with the squared-radius ratio in hundredths, rounded down. Pixels stop at a.
Pixels steppedQuadrant(long long a, long long b) {
  using Wide = __int128;
  const Wide ca = a >= b ? 100 : 100 * b * b / (a * a), cb = a >= b ? 100 * a * a / (b * b) : 100;
  const Wide cc = a >= b ? 100 * a * a : 100 * b * b;
  Pixels out;
  long long x = 0, y = b;
  auto f = [&](long long px, long long py) {
    const Wide v = ca * px * px + cb * py * py - cc;
    return v < 0 ? -v : v;
  };
  while (ca * x < cb * y) {
    out.emplace(x, y);
    if (f(x + 1, y - 1) < f(x + 1, y)) --y;
    ++x;
  }
  for (; y >= 0; --y) {
    out.emplace(x, y);
    if (x < a && f(x + 1, y - 1) < f(x, y - 1)) ++x;
  }
  return out;
}

Pixels closedQuadrant(const bgi::EllipseQuadrant& q) {
  Pixels out;
  for (int x = 0; x < q.flatColumns(); ++x) out.emplace(x, q.columnY(x));
  for (int y = 0; y <= q.steepTopRow(); ++y) out.emplace(q.rowX(y), y);
  return out;
}

TEST(EllipseQuadrant, MatchesTheSteppedAlgorithmForAllSmallRadii) {
  for (int a = 1; a <= 60; ++a) {
    for (int b = 1; b <= 60; ++b) {
      ASSERT_EQ(closedQuadrant(bgi::EllipseQuadrant(a, b)), steppedQuadrant(a, b)) << a << "x" << b;
    }
  }
}

TEST(EllipseQuadrant, MatchesTheSteppedAlgorithmForLargeAndLopsidedRadii) {
  const std::pair<int, int> cases[] = {{152, 80}, {300, 7},     {7, 300}, {1000, 999}, {640, 1},
                                       {1, 350},  {2500, 1937}, {29, 10}, {10, 29}};
  for (auto [a, b] : cases) {
    EXPECT_EQ(closedQuadrant(bgi::EllipseQuadrant(a, b)), steppedQuadrant(a, b)) << a << "x" << b;
  }
}

TEST(EllipseQuadrant, MatchesTheSteppedAlgorithmForScatteredRadiiUpTo3000) {
  unsigned seed = 12345;
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 8; };
  for (int i = 0; i < 150; ++i) {
    const int a = static_cast<int>(next() % 3000) + 1, b = static_cast<int>(next() % 3000) + 1;
    ASSERT_EQ(closedQuadrant(bgi::EllipseQuadrant(a, b)), steppedQuadrant(a, b)) << a << "x" << b;
  }
}

TEST(EllipseQuadrant, RowExtentIsTheOutermostPixelOfEachRow) {
  for (auto [a, b] : {std::pair{10, 7}, {57, 44}, {3, 40}, {40, 3}, {152, 80}}) {
    const bgi::EllipseQuadrant q(a, b);
    std::map<int, int> widest;
    for (auto [x, y] : closedQuadrant(q)) widest[y] = std::max(widest[y], x);
    for (int y = 0; y <= b; ++y) EXPECT_EQ(q.rowExtent(y), widest.at(y)) << a << "x" << b << " row " << y;
  }
}

TEST(EllipseQuadrant, ZeroRadiiGiveAPointOrAStraightQuadrant) {
  const bgi::EllipseQuadrant point(0, 0), tall(0, 5);
  EXPECT_EQ(closedQuadrant(point), (Pixels{{0, 0}}));
  EXPECT_EQ(closedQuadrant(tall), (Pixels{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}));
  const bgi::EllipseQuadrant flat(4, 0);
  EXPECT_EQ(closedQuadrant(flat), (Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  EXPECT_EQ(flat.rowExtent(0), 4);
}

struct SweepCase {
  int start, end;
  int x, y;  // a point of the circle of radius 10, y up
  bool inside;
};

TEST(ArcSweep, ReadsAnglesCounterClockwiseWithWrapAndModulo) {
  const SweepCase cases[] = {
      {0, 90, 7, 7, true},   {0, 90, -7, 7, false},   {0, 90, 10, 0, true},    {0, 90, 0, 10, true},
      {0, 90, 7, -7, false}, {270, 90, 7, -7, true},  {270, 90, -7, 7, false}, {0, 360, -7, -7, true},
      {-90, 0, 7, -7, true}, {-90, 0, -7, -7, false}, {450, 540, -7, 7, true}, {450, 540, 7, 7, false},
      {90, 90, 0, 10, true}, {90, 90, 1, 10, false},  {90, 450, 7, -7, true},  {360, 0, 7, 7, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bgi::ArcSweep(c.start, c.end, 10, 10).contains(c.x, c.y), c.inside)
        << c.start << ".." << c.end << " at " << c.x << "," << c.y;
  }
}

TEST(ArcSweep, UsesTheParameterAngleOfTheEllipse) {
  // On an ellipse 100 x 10 the point at parameter 45 degrees is near (70, 7), well below the
  // geometric 45-degree line.
  EXPECT_TRUE(bgi::ArcSweep(40, 50, 100, 10).contains(71, 7));
  EXPECT_FALSE(bgi::ArcSweep(40, 50, 100, 10).contains(10, 10));
}

TEST(ArcSweep, EndsAtTheRoundedDownVertices) {
  // Circle radius 136, end 288: the vertex is (42, -130), so (41, -130) is in, (42, -129) out.
  EXPECT_TRUE(bgi::ArcSweep(0, 288, 136, 136).contains(41, -130));
  EXPECT_FALSE(bgi::ArcSweep(0, 288, 136, 136).contains(42, -129));
  // Ellipse 120 x 47, end 72: the vertex (37, 44) lies below the row-45 run's second pixel.
  EXPECT_TRUE(bgi::ArcSweep(216, 72, 120, 47).contains(38, 45));
  EXPECT_FALSE(bgi::ArcSweep(216, 72, 120, 47).contains(37, 45));
  // A one-degree arc on a tiny circle whose vertices coincide stays a single direction.
  const bgi::ArcSweep tiny(0, 1, 2, 2);
  EXPECT_TRUE(tiny.contains(2, 0));
  EXPECT_FALSE(tiny.contains(-2, 0));
  EXPECT_FALSE(tiny.contains(0, 2));
}

TEST(ArcSweep, PointsBeyondTheStartVertexOnItsDirectionAreOutside) {
  // 15 x 11 from 4 degrees: the start vertex (14, 0) lies inside the curve, whose pixel (15, 0)
  // is not part of the arc; (15, 1) is.
  const bgi::ArcSweep from4(4, 204, 15, 11);
  EXPECT_FALSE(from4.contains(15, 0));
  EXPECT_TRUE(from4.contains(14, 0));
  EXPECT_TRUE(from4.contains(15, 1));
  // The same pixel is inside an arc that starts exactly at 0 degrees, or that ends at 4.
  EXPECT_TRUE(bgi::ArcSweep(0, 204, 15, 11).contains(15, 0));
  EXPECT_TRUE(bgi::ArcSweep(300, 4, 15, 11).contains(15, 0));
}

struct VertexCase {
  int deg, a, b;
  int x, y;
};

TEST(EllipseVertex, SinesInSixteenThousandthsRoundedDown) {
  const VertexCase cases[] = {
      {0, 144, 144, 144, 0},   {90, 144, 144, 0, 144},    {180, 144, 144, -144, 0}, {270, 144, 144, 0, -144},
      {360, 144, 144, 144, 0}, {45, 100, 10, 70, 7},      {225, 10, 10, -8, -8},    {210, 144, 144, -125, -72},
      {72, 120, 47, 37, 44},   {288, 136, 136, 42, -130}, {450, 100, 10, 0, 10},    {30, 32767, 25394, 28377, 12697},
  };
  for (const auto& c : cases) {
    const bgi::ConicPoint p = bgi::ellipseVertex(c.deg, c.a, c.b);
    EXPECT_EQ(p.x, c.x) << c.deg << " " << c.a << "x" << c.b;
    EXPECT_EQ(p.y, c.y) << c.deg << " " << c.a << "x" << c.b;
  }
}

TEST(AspectRadius, TruncatesSevenSevenFiftyTenThousandths) {
  EXPECT_EQ(bgi::aspectRadius(10), 7);
  EXPECT_EQ(bgi::aspectRadius(100), 77);
  EXPECT_EQ(bgi::aspectRadius(1), 0);
  EXPECT_EQ(bgi::aspectRadius(32767), 25394);
  EXPECT_EQ(bgi::aspectRadius(-10), -7);
}

}  // namespace
