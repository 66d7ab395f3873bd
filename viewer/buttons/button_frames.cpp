// The frames around a button's body: chisel, sunken outline, recessed frame and bevel.
#include "viewer/buttons/button_draw.h"

#include <algorithm>
#include <array>

namespace scenova {

void drawChiselFrame(bgi::GraphicsDevice& dev, const ButtonRecord& button) {
  const int l = button.left, t = button.top, r = button.right, b = button.bottom;
  // Integer division truncates toward zero; the extents are 16-bit.
  const int dx = std::min(wrap16(r - l) / 8, 8);
  const int dy = std::min(wrap16(b - t) / 8, 6);
  dev.setcolor(button.style.darkColor);
  dev.setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  // The dark rectangle and the bright one sit one pixel apart, the bright one offset down and
  // right, which draws a cut groove.
  dev.rectangle(wrap16(l + dx), wrap16(t + dy), wrap16(r - dx - 1), wrap16(b - dy - 1));
  dev.setcolor(button.style.brightColor);
  dev.rectangle(wrap16(l + dx + 1), wrap16(t + dy + 1), wrap16(r - dx), wrap16(b - dy));
}

void drawSunkenOutline(bgi::GraphicsDevice& dev, const ButtonRecord& button) {
  const int16_t l = button.left, t = button.top, r = button.right, b = button.bottom;
  dev.setcolor(button.style.darkColor);
  // Dark on the left and top and bright on the bottom and right make the body look sunk in.
  dev.line(l, b, l, t);
  dev.line(l, t, r, t);
  dev.setcolor(button.style.brightColor);
  dev.line(l, b, r, b);
  dev.line(r, b, r, t);
  // The two corner pixels where dark meets bright are overwritten in cornerColor.
  dev.putpixel(l, t, button.style.cornerColor);
  dev.putpixel(r, b, button.style.cornerColor);
}

void drawRecessedFrame(bgi::GraphicsDevice& dev, const ButtonRecord& button) {
  const int v = bevelOf(button);
  // This frame lies outside the bevel. With left 100 and bevel 3, l is 97, the black rectangle's
  // left edge is at 96 and the dark line is at 95.
  const int l = button.left - v, t = button.top - v, r = button.right + v, b = button.bottom + v;
  dev.setcolor(0);
  dev.setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  // A black rectangle lies one pixel out. Dark left and top lines lie two pixels out, and bright
  // bottom and right lines lie two pixels out as well.
  dev.rectangle(wrap16(l - 1), wrap16(t - 1), wrap16(r + 1), wrap16(b + 1));
  dev.setcolor(button.style.darkColor);
  dev.line(wrap16(l - 2), wrap16(b + 1), wrap16(l - 2), wrap16(t - 2));
  dev.line(wrap16(l - 2), wrap16(t - 2), wrap16(r + 1), wrap16(t - 2));
  dev.setcolor(button.style.brightColor);
  dev.line(wrap16(l - 2), wrap16(b + 2), wrap16(r + 2), wrap16(b + 2));
  dev.line(wrap16(r + 2), wrap16(b + 2), wrap16(r + 2), wrap16(t - 2));
}

void drawBevel(bgi::GraphicsDevice& dev, const ButtonRecord& button) {
  const int v = bevelOf(button);
  const int l = button.left, t = button.top, r = button.right, b = button.bottom;
  const auto hexagon = [](std::array<int, 12> p) {
    std::array<int16_t, 12> points{};
    std::transform(p.begin(), p.end(), points.begin(), wrap16);
    return points;
  };
  // The shaded side: bottom and right.
  dev.setfillstyle(bgi::SOLID_FILL, button.style.darkColor);
  dev.setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  dev.setcolor(button.style.darkColor);
  // This is the shaded hexagon. With v 4 and body (10,10)-(50,30) its points are (10,31), (7,34),
  // (54,34), (54,7), (51,10) and (51,31).
  const auto dark = hexagon({l, b + 1, l - v + 1, b + v, r + v, b + v, r + v, t - v + 1, r + 1, t, r + 1, b + 1});
  dev.fillpoly(6, dark.data());
  // The lit side: left and top.
  dev.setfillstyle(bgi::SOLID_FILL, button.style.brightColor);
  dev.setcolor(button.style.brightColor);
  // The lit hexagon is filled second, so it covers the shaded one where the two share edges. It
  // runs out to the bevel's outer top-left corner (l-v, t-v).
  const auto bright = hexagon({l - 1, b + 1, l - v, b + v, l - v, t - v, r + v, t - v, r + 1, t - 1, l - 1, t - 1});
  dev.fillpoly(6, bright.data());
  dev.setcolor(button.style.cornerColor);
  // The cornerColor diagonals mark the mitres at the top-left and bottom-right corners, from the
  // bevel's outer corner to the body's.
  dev.line(wrap16(l - v), wrap16(t - v), wrap16(l - 1), wrap16(t - 1));
  dev.line(wrap16(r + v), wrap16(b + v), wrap16(r + 1), wrap16(b + 1));
}

}  // namespace scenova
