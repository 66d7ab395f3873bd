// Text: the 8 x 8 bitmap font and the ten stroked fonts, in both directions and every justification.
#include "viewer/graphics/bgi_device.h"

namespace bgi {

// Placeholders.
void BgiDevice::outtext(std::string_view) {}
void BgiDevice::outtextxy(int16_t, int16_t, std::string_view) {}
int16_t BgiDevice::textwidth(std::string_view text) const {
  return static_cast<int16_t>(text.size() * 8 * state_.text.charsize);
}
int16_t BgiDevice::textheight(std::string_view) const { return static_cast<int16_t>(8 * state_.text.charsize); }

}  // namespace bgi
