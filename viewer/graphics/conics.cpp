// Circles, arcs, ellipses and their filled forms: circle, arc, pieslice, ellipse, fillellipse, sector.
// Curves go straight to the screen in the current colour: the write mode and line style do not
// apply to them, the thickness does. Only the visible columns and rows of a figure are visited.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/conic_geometry.h"
#include "viewer/graphics/conic_polyline.h"
#include "viewer/graphics/conic_raster.h"
#include "viewer/graphics/fill_rows.h"

namespace bgi {

namespace {
// The library's line takes 16-bit coordinates; vertices of huge figures are held to them.
int16_t clampToInt16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// Plots a figure's pixels, offsets from its centre, with the clip rectangle taken once for the
// whole figure rather than once a pixel (a figure does not change the viewport while drawn).
class CentredPlot {
 public:
  CentredPlot(Framebuffer& screen, const ClipRect& clip, int absCx, int absCy, uint8_t color)
      : screen_(screen), clip_(clip), cx_(absCx), cy_(absCy), color_(color) {}
  void operator()(int dx, int dy) const {
    const int ax = cx_ + dx, ay = cy_ + dy;
    if (clip_.contains(ax, ay)) screen_.at(ax, ay) = color_;
  }

 private:
  Framebuffer& screen_;
  ClipRect clip_;
  int cx_, cy_;
  uint8_t color_;
};

// The figure's outline stays within a pixel of its radii (a thick curve is widened by one).
void addOutline(ChangedArea& changed, const ClipRect& clip, int absCx, int absCy, int a, int b) {
  a = std::abs(a) + 1;
  b = std::abs(b) + 1;
  changed.add(absCx - a, absCy - b, absCx + a, absCy + b, clip);
}

// A one-pixel curve treats a radius of 0 as 1: a circle of radius 0 or 1 is a four-pixel
// diamond around the centre, never the bare centre. Negative radii count by their size.
int thinRadius(int16_t r) { return std::max(std::abs(int{r}), 1); }
}  // namespace

void BgiDevice::circle(int16_t x, int16_t y, int16_t radius) { ellipse(x, y, 0, 360, radius, aspectRadius(radius)); }

void BgiDevice::arc(int16_t x, int16_t y, int16_t stangle, int16_t endangle, int16_t radius) {
  ellipse(x, y, stangle, endangle, radius, aspectRadius(radius));
}

void BgiDevice::pieslice(int16_t x, int16_t y, int16_t stangle, int16_t endangle, int16_t radius) {
  sector(x, y, stangle, endangle, radius, aspectRadius(radius));
}

void BgiDevice::ellipse(int16_t x, int16_t y, int16_t stangle, int16_t endangle, int16_t xradius, int16_t yradius) {
  const ClipRect clip = clipRect();
  const ConicWindow window = visibleAround(clip, absX(x), absY(y));
  const CentredPlot plot(screen_, clip, absX(x), absY(y), static_cast<uint8_t>(state_.color));
  addOutline(changed_, clip, absX(x), absY(y), thinRadius(xradius), thinRadius(yradius));
  if (state_.line.thickness == THICK_WIDTH) {
    const int a = std::abs(xradius), b = std::abs(yradius);
    traceThickArc(a, b, ArcSweep(stangle, endangle, a, b), window, plot);
  } else {
    const int a = thinRadius(xradius), b = thinRadius(yradius);
    const ArcSweep sweep(stangle, endangle, a, b);
    traceEllipse(
        EllipseQuadrant(a, b), [&](int px, int py) { return sweep.contains(px, py); }, window, NORM_WIDTH, plot);
  }
}

void BgiDevice::fillellipse(int16_t x, int16_t y, int16_t xradius, int16_t yradius) {
  const int a = thinRadius(xradius), b = thinRadius(yradius);
  const PatternRows rows(state_);
  fillEllipseRows(EllipseQuadrant(a, b), visibleAround(clipRect(), absX(x), absY(y)),
                  [&](int dy, int dx0, int dx1) { fillSpan(rows, y + dy, x + dx0, x + dx1); });
  ellipse(x, y, 0, 360, xradius, yradius);
}

// The slice is filled, then outlined by its arc and the two radii to the arc's end vertices.
// Unlike an arc, a slice whose end lies below its start does not wrap through 360 degrees:
// the two angles are taken the other way round; equal angles give no slice at all.
void BgiDevice::sector(int16_t x, int16_t y, int16_t stangle, int16_t endangle, int16_t xradius, int16_t yradius) {
  if (endangle < stangle) std::swap(stangle, endangle);
  if (endangle == stangle) {  // an empty slice leaves only its centre
    plotPixel(x, y, static_cast<uint8_t>(state_.color));
    return;
  }
  const int a = thinRadius(xradius), b = thinRadius(yradius);
  const EllipseQuadrant quadrant(a, b);
  const ArcSweep sweep(stangle, endangle, a, b);
  const SliceRegion region(sweep, a, b);
  const ClipRect clip = clipRect();
  const ConicWindow window = visibleAround(clip, absX(x), absY(y));
  const PatternRows rows(state_);
  fillSliceRows(quadrant, region, window, [&](int dy, int dx0, int dx1) { fillSpan(rows, y + dy, x + dx0, x + dx1); });
  // A slice's thick arc is its one-pixel arc widened, not the chain of strokes of ellipse().
  addOutline(changed_, clip, absX(x), absY(y), a, b);
  traceEllipse(
      quadrant, [&](int px, int py) { return region.touches(px, py); }, window, state_.line.thickness,
      CentredPlot(screen_, clip, absX(x), absY(y), static_cast<uint8_t>(state_.color)));
  for (int deg : {sweep.startDeg(), sweep.endDeg()}) {
    const ConicPoint end = ellipseVertex(deg, a, b);
    line(x, y, clampToInt16(x + end.x), clampToInt16(y - end.y));
  }
}

}  // namespace bgi
