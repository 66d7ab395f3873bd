// The one palette-to-RGB conversion of the outputs.
#include "viewer/output/frame_of.h"

namespace scenova {

static_assert(kFrameWidth == bgi::kScreenWidth && kFrameHeight == bgi::kScreenHeight);

std::array<uint32_t, 16> rgbOf(const bgi::palettetype& palette) {
  std::array<uint32_t, 16> rgb{};
  for (int i = 0; i < 16; ++i) rgb[i] = bgi::egaRgb(static_cast<uint8_t>(palette.colors[i] & 0x3F));
  return rgb;
}

FrameView frameOf(const bgi::Framebuffer& screen, const bgi::palettetype& palette) {
  return FrameView{std::span<const uint8_t, kFrameWidth * kFrameHeight>(screen.pixels), rgbOf(palette)};
}

FrameView frameOf(const bgi::BgiDevice& device) { return frameOf(device.framebuffer(), device.state().palette); }

FrameView commandFrameOf(bgi::BgiDevice& device) {
  FrameView frame = frameOf(device);
  const bgi::ClipRect drawn = device.takeChanged();
  frame.changed = {drawn.left, drawn.top, drawn.right, drawn.bottom};
  return frame;
}

}  // namespace scenova
