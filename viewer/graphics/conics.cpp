// Circles, arcs, ellipses and their filled forms: circle, arc, pieslice, ellipse, fillellipse, sector.
#include "viewer/graphics/bgi_device.h"

namespace bgi {

// Placeholders.
void BgiDevice::circle(int16_t, int16_t, int16_t) {}
void BgiDevice::arc(int16_t, int16_t, int16_t, int16_t, int16_t) {}
void BgiDevice::pieslice(int16_t, int16_t, int16_t, int16_t, int16_t) {}
void BgiDevice::ellipse(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) {}
void BgiDevice::fillellipse(int16_t, int16_t, int16_t, int16_t) {}
void BgiDevice::sector(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) {}

}  // namespace bgi
