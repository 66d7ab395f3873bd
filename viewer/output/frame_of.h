// The frame an output is lent, taken from the device: its screen and its palette turned into RGB.
#pragma once

#include <array>
#include <cstdint>

#include "viewer/graphics/bgi_device.h"
#include "viewer/output/frame.h"

namespace scenova {

// The RGB (0xRRGGBB) each of the 16 entries shows; an entry keeps its low 6 bits, as the EGA did.
std::array<uint32_t, 16> rgbOf(const bgi::palettetype& palette);

// The palette whose entries show these RGB values (the 64 EGA colours are all distinct), for
// writers that take palette entries.
bgi::palettetype paletteOf(const std::array<uint32_t, 16>& rgb);

FrameView frameOf(const bgi::BgiDevice& device);

}  // namespace scenova
