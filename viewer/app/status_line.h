// What the viewer writes along the bottom edge: the status line and the delete prompt.
#pragma once

#include <cstdint>
#include <string_view>

#include "viewer/graphics/graphics_device.h"

namespace scenova {

// The found name at the left and the size in bytes at the centre, in colour 15 over the picture,
// relative to the whole screen with clipping off.
void drawStatusLine(bgi::GraphicsDevice& device, std::string_view foundName, uint32_t fileSize);

// "Delete file? [Y/n]" at the right end of the status line.
void drawDeletePrompt(bgi::GraphicsDevice& device);

// The extended mode's answer to a click: the text the region would have sent, at the right end
// of the status line on a black strip of its own width.
void drawClickText(bgi::GraphicsDevice& device, std::string_view text);

}  // namespace scenova
