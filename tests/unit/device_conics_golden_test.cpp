// A sheet of conics compared with its golden picture: circles, arcs and ellipses thin and
// thick, filled ellipses and slices in several patterns, tiny radii, and figures cut by the
// screen edges and by a viewport.
#include <gtest/gtest.h>

#include "tests/support/golden.h"
#include "tests/unit/device_conics_support.h"

namespace {

void drawSheet(bgi::BgiDevice& d) {
  // Row 1: outlines, thin then thick.
  for (int thick : {bgi::NORM_WIDTH, bgi::THICK_WIDTH}) {
    const int y = thick == bgi::NORM_WIDTH ? 40 : 110;
    d.setlinestyle(bgi::SOLID_LINE, 0, static_cast<int16_t>(thick));
    d.setcolor(14);
    d.circle(40, static_cast<int16_t>(y), 30);
    d.circle(40, static_cast<int16_t>(y), 9);
    d.setcolor(11);
    d.ellipse(115, static_cast<int16_t>(y), 0, 360, 35, 12);
    d.ellipse(175, static_cast<int16_t>(y), 0, 360, 10, 30);
    d.setcolor(13);
    d.arc(240, static_cast<int16_t>(y), 0, 288, 30);
    d.arc(240, static_cast<int16_t>(y), 216, 72, 18);
    d.setcolor(10);
    d.ellipse(320, static_cast<int16_t>(y), 45, 315, 40, 20);
    d.ellipse(320, static_cast<int16_t>(y), -90, 90, 20, 10);
  }
  // Row 2: filled figures in patterns.
  d.setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  const int16_t patterns[] = {bgi::SOLID_FILL, bgi::LINE_FILL, bgi::SLASH_FILL, bgi::HATCH_FILL, bgi::XHATCH_FILL};
  for (int i = 0; i < 5; ++i) {
    d.setcolor(static_cast<int16_t>(9 + i));
    d.setfillstyle(patterns[i], static_cast<int16_t>(1 + i));
    const auto x = static_cast<int16_t>(45 + 75 * i);
    if (i % 2 == 0)
      d.fillellipse(x, 190, 32, 22);
    else
      d.pieslice(x, 190, static_cast<int16_t>(30 * i), static_cast<int16_t>(30 * i + 250), 32);
  }
  d.setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
  d.setcolor(15);
  d.setfillstyle(bgi::WIDE_DOT_FILL, 4);
  d.sector(440, 190, 200, 340, 40, 30);
  d.sector(440, 190, 110, 20, 40, 30);  // reversed angles: the slice 20..110
  // Row 3: tiny radii thin and thick.
  for (int r = 0; r <= 4; ++r) {
    d.setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
    d.setcolor(12);
    d.circle(static_cast<int16_t>(20 + 20 * r), 250, static_cast<int16_t>(r));
    d.ellipse(static_cast<int16_t>(20 + 20 * r), 270, 0, 360, static_cast<int16_t>(r), 2);
    d.setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
    d.circle(static_cast<int16_t>(20 + 20 * r), 295, static_cast<int16_t>(r));
  }
  // Figures cut by the right and bottom screen edges, and by a viewport.
  d.setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  d.setcolor(14);
  d.setfillstyle(bgi::INTERLEAVE_FILL, 3);
  d.fillellipse(630, 60, 40, 50);
  d.pieslice(560, 345, 0, 180, 60);
  d.setviewport(150, 240, 300, 330, 1);
  d.setcolor(11);
  d.setfillstyle(bgi::CLOSE_DOT_FILL, 5);
  d.fillellipse(75, 45, 100, 60);
  d.setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
  d.circle(0, 0, 60);
}

TEST(DeviceConicsGolden, SheetOfFigures) {
  auto d = conics_test::freshDevice();
  drawSheet(*d);
  bgi::palettetype palette;
  d->getpalette(&palette);
  EXPECT_TRUE(testing_support::matchesGolden("device_conics_sheet", d->framebuffer(), palette));
}

}  // namespace
