// The C front door: one renderer per call over the C++ one, its frame turned into RGBA.
#include "viewer/render/scenova_render.h"

#include "viewer/render/render.h"

uint64_t scenova_render_rgba(const uint8_t* bytes, size_t size, int mode, uint64_t budget, const char* icon_folder,
                             uint8_t* rgba) {
  scenova::RenderOptions options;
  options.mode = mode == SCENOVA_EXTENDED ? scenova::RenderMode::kExtended : scenova::RenderMode::kDefault;
  if (icon_folder != nullptr) options.iconFolder = icon_folder;
  if (budget != SCENOVA_WHOLE_TEXT) options.byteBudget = budget;
  // A fresh renderer per call, so nothing the run would keep (fill pattern, button style) carries
  // from one call to the next.
  scenova::Renderer renderer(options);
  // A null pointer gives an empty span whatever size says.
  const scenova::FrameView frame = renderer.render(std::span<const uint8_t>(bytes, bytes != nullptr ? size : 0));
  for (size_t i = 0; i < frame.pixels.size(); ++i) {
    // Only the low 4 bits index the 16 colours; a packed 0x00AA55 gives R 0, G 0xAA, B 0x55.
    const uint32_t rgb = frame.rgb[frame.pixels[i] & 15u];
    rgba[i * 4] = static_cast<uint8_t>(rgb >> 16);
    rgba[i * 4 + 1] = static_cast<uint8_t>(rgb >> 8);
    rgba[i * 4 + 2] = static_cast<uint8_t>(rgb);
    rgba[i * 4 + 3] = 255;
  }
  return renderer.bytesDrawn();
}
