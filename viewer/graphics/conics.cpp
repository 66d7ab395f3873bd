// Circles, arcs, ellipses and their filled forms: circle, arc, pieslice, ellipse, fillellipse, sector.
// Curves go straight to the screen in the current colour: the write mode and line style do not
// apply to them, the thickness does. Only the visible columns and rows of a figure are visited.
#include <cstdlib>

#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/conic_geometry.h"
#include "viewer/graphics/conic_raster.h"

namespace bgi {

void BgiDevice::circle(int16_t x, int16_t y, int16_t radius) {
  ellipse(x, y, 0, 360, radius, aspectRadius(radius));
}

void BgiDevice::arc(int16_t x, int16_t y, int16_t stangle, int16_t endangle, int16_t radius) {
  ellipse(x, y, stangle, endangle, radius, aspectRadius(radius));
}

void BgiDevice::pieslice(int16_t x, int16_t y, int16_t stangle, int16_t endangle, int16_t radius) {
  sector(x, y, stangle, endangle, radius, aspectRadius(radius));
}

void BgiDevice::ellipse(int16_t x, int16_t y, int16_t stangle, int16_t endangle, int16_t xradius,
                        int16_t yradius) {
  const EllipseQuadrant quadrant(std::abs(xradius), std::abs(yradius));
  const auto color = static_cast<uint8_t>(state_.color);
  traceEllipse(quadrant, ArcSweep(stangle, endangle), visibleAround(clipRect(), absX(x), absY(y)),
               state_.line.thickness, [&](int dx, int dy) { plotPixel(x + dx, y + dy, color); });
}

void BgiDevice::fillellipse(int16_t x, int16_t y, int16_t xradius, int16_t yradius) {
  const EllipseQuadrant quadrant(std::abs(xradius), std::abs(yradius));
  fillEllipseRows(quadrant, ArcSweep(0, 360), visibleAround(clipRect(), absX(x), absY(y)),
                  [&](int dy, int dx0, int dx1) { fillSpan(y + dy, x + dx0, x + dx1); });
  ellipse(x, y, 0, 360, xradius, yradius);
}

// The slice is filled, then outlined by its arc and the two radii to the arc's end points.
void BgiDevice::sector(int16_t x, int16_t y, int16_t stangle, int16_t endangle, int16_t xradius,
                       int16_t yradius) {
  const int a = std::abs(xradius), b = std::abs(yradius);
  const ArcSweep sweep(stangle, endangle);
  fillEllipseRows(EllipseQuadrant(a, b), sweep, visibleAround(clipRect(), absX(x), absY(y)),
                  [&](int dy, int dx0, int dx1) { fillSpan(y + dy, x + dx0, x + dx1); });
  ellipse(x, y, stangle, endangle, xradius, yradius);
  const ConicPoint from = ellipsePointAt(sweep.startDeg(), a, b);
  const ConicPoint to = ellipsePointAt(sweep.endDeg(), a, b);
  line(x, y, static_cast<int16_t>(x + from.x), static_cast<int16_t>(y - from.y));
  line(x, y, static_cast<int16_t>(x + to.x), static_cast<int16_t>(y - to.y));
}

}  // namespace bgi
