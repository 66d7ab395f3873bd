// Border flood fill with the current fill pattern and colour.
#include "viewer/graphics/bgi_device.h"

namespace bgi {

// Placeholder.
void BgiDevice::floodfill(int16_t, int16_t, int16_t) {}

}  // namespace bgi
