// Image blocks: imagesize, getimage and putimage in the four-plane ImageBlock layout.
#include "viewer/graphics/bgi_device.h"

namespace bgi {

// Placeholders.
uint16_t BgiDevice::imagesize(int16_t, int16_t, int16_t, int16_t) const { return 0; }
void BgiDevice::getimage(int16_t, int16_t, int16_t, int16_t, std::span<uint8_t>) {}
void BgiDevice::putimage(int16_t, int16_t, std::span<const uint8_t>, int16_t) {}

}  // namespace bgi
