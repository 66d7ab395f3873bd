// Clipping of conics: a figure cut by the viewport or the screen edge shows exactly the part of
// the whole figure that lies inside; with clipping off it spills over the viewport; figures of
// huge radius draw their visible part.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/unit/device_conics_support.h"
#include "viewer/graphics/conic_geometry.h"

namespace {

using conics_test::freshDevice;
using Draw = std::function<void(bgi::BgiDevice&, int cx, int cy)>;

// A slice's two radii are lines, and the library cuts a line before drawing it, so a cut
// radius may step differently from the whole one; pixels next to the radii are not compared.
struct Figure {
  const char* name;
  Draw draw;
  int a = 0, b = 0, start = 0, end = 0;  // the radii of a slice, or a = 0
};

std::vector<Figure> figures() {
  return {
      {"circle", [](bgi::BgiDevice& d, int x, int y) { d.circle(x, y, 45); }},
      {"arc", [](bgi::BgiDevice& d, int x, int y) { d.arc(x, y, 30, 300, 45); }},
      {"thick ellipse",
       [](bgi::BgiDevice& d, int x, int y) {
         d.setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
         d.ellipse(x, y, 0, 360, 50, 30);
       }},
      {"fillellipse", [](bgi::BgiDevice& d, int x, int y) { d.fillellipse(x, y, 50, 30); }},
      {"pieslice", [](bgi::BgiDevice& d, int x, int y) { d.pieslice(x, y, 120, 420, 45); }, 45, 34, 120, 420},
      {"thick sector",
       [](bgi::BgiDevice& d, int x, int y) {
         d.setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
         d.sector(x, y, 200, 340, 50, 35);
       },
       50, 35, 200, 340},
  };
}

// Whether (x, y) lies within three pixels of a radius of the slice centred at (cx, cy).
bool nearRadius(const Figure& f, int cx, int cy, int x, int y) {
  if (f.a == 0) return false;
  for (int deg : {f.start, f.end}) {
    const bgi::ConicPoint v = bgi::ellipseVertex(deg, f.a, f.b);
    const long long ex = v.x, ey = -v.y, px = x - cx, py = y - cy;
    const long long len2 = ex * ex + ey * ey, dot = px * ex + py * ey;
    if (dot < -4 * len2 / 100 || dot > len2 + 4 * len2 / 100) continue;
    const long long cross = px * ey - py * ex;
    if (cross * cross <= 9 * len2) return true;  // distance to the radius' line <= 3
  }
  return false;
}

void prepare(bgi::BgiDevice& d) {
  d.setcolor(10);
  d.setfillstyle(bgi::HATCH_FILL, 4);
}

// Each figure drawn whole, then once per cutting viewport at the same screen place.
TEST(DeviceConicClipping, ViewportCutsAtEveryEdge) {
  struct Cut {
    int left, top, right, bottom;
  };
  const Cut cuts[] = {{300, 0, 639, 349}, {0, 160, 639, 349}, {0, 0, 340, 349}, {0, 0, 639, 190}, {290, 150, 350, 200}};
  for (const auto& f : figures()) {
    auto whole = freshDevice();
    prepare(*whole);
    f.draw(*whole, 320, 175);
    for (auto c : cuts) {
      auto d = freshDevice();
      prepare(*d);
      d->setviewport(c.left, c.top, c.right, c.bottom, 1);
      f.draw(*d, 320 - c.left, 175 - c.top);
      for (int y = 0; y < bgi::kScreenHeight; ++y) {
        for (int x = 0; x < bgi::kScreenWidth; ++x) {
          if (nearRadius(f, 320, 175, x, y)) continue;
          const bool inside = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
          const int expected = inside ? whole->framebuffer().at(x, y) : 0;
          ASSERT_EQ(d->framebuffer().at(x, y), expected)
              << f.name << " cut " << c.left << "," << c.top << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(DeviceConicClipping, WithClippingOffTheFigureSpillsOverTheViewport) {
  for (const auto& f : figures()) {
    auto whole = freshDevice(), d = freshDevice();
    prepare(*whole);
    prepare(*d);
    f.draw(*whole, 320, 175);
    d->setviewport(300, 160, 340, 190, 0);
    f.draw(*d, 20, 15);
    EXPECT_EQ(d->framebuffer().pixels, whole->framebuffer().pixels) << f.name;
  }
}

// A figure whose centre sits beyond a screen edge shows the same pixels as the whole figure
// drawn further in, moved back by the same amount.
TEST(DeviceConicClipping, ScreenEdgesCutLikeAShift) {
  struct Shift {
    int cx, cy, dx, dy;
  };
  // Shifts are multiples of 8, so the fill patterns, pinned to the screen, line up too.
  const Shift shifts[] = {{-20, 175, 200, 0}, {660, 175, -200, 0}, {320, -15, 0, 152}, {320, 365, 0, -152}};
  for (const auto& f : figures()) {
    for (auto s : shifts) {
      auto edge = freshDevice(), inner = freshDevice();
      prepare(*edge);
      prepare(*inner);
      f.draw(*edge, s.cx, s.cy);
      f.draw(*inner, s.cx + s.dx, s.cy + s.dy);
      for (int y = 0; y < bgi::kScreenHeight; ++y) {
        for (int x = 0; x < bgi::kScreenWidth; ++x) {
          const int ix = x + s.dx, iy = y + s.dy;
          if (ix < 0 || iy < 0 || ix > bgi::kMaxX || iy > bgi::kMaxY) continue;
          if (nearRadius(f, s.cx, s.cy, x, y)) continue;
          ASSERT_EQ(edge->framebuffer().at(x, y), inner->framebuffer().at(ix, iy))
              << f.name << " centre " << s.cx << "," << s.cy << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(DeviceConicClipping, HugeRadiiDrawTheirVisiblePart) {
  auto empty = freshDevice();
  empty->circle(320, 175, 32767);  // vertical radius 25394: entirely off the screen
  EXPECT_TRUE(conics_test::litPixels(*empty).empty());

  auto tip = freshDevice();
  tip->ellipse(-32000, 175, 0, 360, 32300, 100);  // its right end reaches x = 300
  EXPECT_EQ(tip->getpixel(300, 175), 15);
  for (auto [x, y] : conics_test::litPixels(*tip)) ASSERT_LE(x, 300);

  auto full = freshDevice();
  full->setfillstyle(bgi::SOLID_FILL, 2);
  full->fillellipse(320, 175, 32767, 32767);
  for (uint8_t p : full->framebuffer().pixels) ASSERT_EQ(p, 2);

  auto quarter = freshDevice();
  quarter->setfillstyle(bgi::SOLID_FILL, 2);
  quarter->pieslice(320, 175, 0, 90, 32767);
  EXPECT_EQ(quarter->getpixel(400, 100), 2);
  EXPECT_EQ(quarter->getpixel(200, 250), 0);
  EXPECT_EQ(quarter->getpixel(250, 100), 0);

  auto thick = freshDevice();
  thick->setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
  thick->ellipse(320, 25175, 80, 100, 25000, 25000);  // the top of a huge circle at y = 175
  EXPECT_NE(thick->getpixel(320, 175), 0);
  EXPECT_EQ(thick->getpixel(320, 170), 0);
}

}  // namespace
