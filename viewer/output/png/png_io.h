// PNG files of the screen: an indexed picture whose palette is the current palette's RGB.
#pragma once

#include <string>

#include "viewer/graphics/bgi_types.h"
#include "viewer/graphics/framebuffer.h"

namespace bgi {

// Writes the screen as an 8-bit indexed PNG; false (and a reason in *error) when it cannot.
bool writePng(const std::string& path, const Framebuffer& screen, const palettetype& palette,
              std::string* error = nullptr);

// Reads a 640 x 350 indexed PNG written by writePng back into colour indices.
bool readIndexedPng(const std::string& path, Framebuffer* screen, std::string* error = nullptr);

}  // namespace bgi
