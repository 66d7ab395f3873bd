// Filled areas: bar and fillpoly, in the current fill pattern and colour.
#include "viewer/graphics/bgi_device.h"

#include <utility>

namespace bgi {

// Placeholder.
void BgiDevice::bar(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  if (top > bottom) std::swap(top, bottom);
  for (int y = top; y <= bottom; ++y) fillSpan(y, left, right);
}

void BgiDevice::fillpoly(int16_t /*numpoints*/, const int16_t* /*polypoints*/) {}

}  // namespace bgi
