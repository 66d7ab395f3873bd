// The frame an output is lent, taken from the device: its screen and its palette turned into RGB.
#pragma once

#include <array>
#include <cstdint>

#include "viewer/graphics/bgi_device.h"
#include "viewer/output/frame.h"

namespace scenova {

// The RGB (0xRRGGBB) each of the 16 entries shows; an entry keeps its low 6 bits, as the EGA did.
std::array<uint32_t, 16> rgbOf(const bgi::palettetype& palette);

// A screen under a palette, as the outputs see it; the frame borrows the screen's pixels.
FrameView frameOf(const bgi::Framebuffer& screen, const bgi::palettetype& palette);
FrameView frameOf(const bgi::BgiDevice& device);
// The frames lent after commands, each with the area drawn since the one before it (which the
// device then forgets: only these frames take it, so that the areas add up). A frame is asked
// for after every command, so the palette's RGB is worked out again only when the area is the
// whole screen, as it is after any palette change.
class CommandFrames {
 public:
  explicit CommandFrames(const bgi::BgiDevice& device) : frame_(frameOf(device)) {}
  // The frame stays the same object from one command to the next.
  const FrameView& after(bgi::BgiDevice& device);

 private:
  FrameView frame_;
};

}  // namespace scenova
