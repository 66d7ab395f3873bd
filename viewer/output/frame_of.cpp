// The one palette-to-RGB conversion of the outputs.
#include "viewer/output/frame_of.h"

namespace scenova {

// The frame borrows the device's pixels as they are, so the two sizes must match.
static_assert(kFrameWidth == bgi::kScreenWidth && kFrameHeight == bgi::kScreenHeight);

std::array<uint32_t, 16> rgbOf(const bgi::palettetype& palette) {
  std::array<uint32_t, 16> rgb{};
  // Only the low 6 bits pick the colour: an entry of 0x47 shows as 0x07.
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = bgi::egaRgb(static_cast<uint8_t>(palette.colors[i] & 0x3F));
  return rgb;
}

FrameView frameOf(const bgi::Framebuffer& screen, const bgi::palettetype& palette) {
  return FrameView{std::span<const uint8_t, kFrameWidth * kFrameHeight>(screen.pixels), rgbOf(palette)};
}

FrameView frameOf(const bgi::BgiDevice& device) { return frameOf(device.framebuffer(), device.state().palette); }

const FrameView& CommandFrames::after(bgi::BgiDevice& device) {
  // takeChanged makes the device forget the area, so no other caller may take it or these frames'
  // areas would not add up.
  const bgi::ClipRect drawn = device.takeChanged();
  frame_.changed = {drawn.left, drawn.top, drawn.right, drawn.bottom};
  // Otherwise the RGB of the frame before is kept.
  if (drawn.left == 0 && drawn.top == 0 && drawn.right == bgi::kMaxX && drawn.bottom == bgi::kMaxY)
    frame_.rgb = rgbOf(device.state().palette);
  return frame_;
}

}  // namespace scenova
