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
// The frame after a command: with the area drawn since the last such frame, which the device then
// forgets. Only the frames lent to commandDrawn are taken this way, so that the areas add up.
FrameView commandFrameOf(bgi::BgiDevice& device);

}  // namespace scenova
