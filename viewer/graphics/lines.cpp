// Lines: line, lineto, rectangle and drawpoly, in the current colour, style, thickness and write mode.
#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/raster_line.h"

namespace bgi {

// Placeholder: thin solid lines only.
void BgiDevice::line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  rasterLine(x1, y1, x2, y2, [this](int x, int y) { plotLinePixel(x, y); });
}

void BgiDevice::lineto(int16_t x, int16_t y) {
  line(state_.cpX, state_.cpY, x, y);
  moveto(x, y);
}

void BgiDevice::rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  line(left, top, right, top);
  line(right, top, right, bottom);
  line(right, bottom, left, bottom);
  line(left, bottom, left, top);
}

void BgiDevice::drawpoly(int16_t numpoints, const int16_t* polypoints) {
  for (int i = 1; i < numpoints; ++i) {
    line(polypoints[2 * i - 2], polypoints[2 * i - 1], polypoints[2 * i], polypoints[2 * i + 1]);
  }
}

}  // namespace bgi
