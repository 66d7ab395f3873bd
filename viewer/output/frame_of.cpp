// The one palette-to-RGB conversion of the outputs.
#include "viewer/output/frame_of.h"

namespace scenova {

static_assert(kFrameWidth == bgi::kScreenWidth && kFrameHeight == bgi::kScreenHeight);

std::array<uint32_t, 16> rgbOf(const bgi::palettetype& palette) {
  std::array<uint32_t, 16> rgb{};
  for (int i = 0; i < 16; ++i) rgb[i] = bgi::egaRgb(static_cast<uint8_t>(palette.colors[i] & 0x3F));
  return rgb;
}

bgi::palettetype paletteOf(const std::array<uint32_t, 16>& rgb) {
  bgi::palettetype palette{};
  palette.size = 16;
  for (int i = 0; i < 16; ++i)
    for (uint8_t ega = 0; ega < 64; ++ega)
      if (bgi::egaRgb(ega) == rgb[i]) palette.colors[i] = static_cast<int8_t>(ega);
  return palette;
}

FrameView frameOf(const bgi::BgiDevice& device) {
  return FrameView{std::span<const uint8_t, kFrameWidth * kFrameHeight>(device.framebuffer().pixels),
                   rgbOf(device.state().palette)};
}

}  // namespace scenova
