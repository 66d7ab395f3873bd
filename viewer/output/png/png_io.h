// PNG files of the screen: an indexed picture whose palette is the current palette's RGB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/graphics/bgi_types.h"
#include "viewer/graphics/framebuffer.h"

namespace bgi {

// The screen as a 4-bit indexed PNG in memory; empty when memory runs out.
std::vector<uint8_t> encodePng(const Framebuffer& screen, const palettetype& palette);

// Writes encodePng's picture to path; false (and a reason in *error) when it cannot.
bool writePng(const std::string& path, const Framebuffer& screen, const palettetype& palette,
              std::string* error = nullptr);

// Reads a 640 x 350 indexed PNG of any bit depth back into colour indices.
bool readIndexedPng(const std::string& path, Framebuffer* screen, std::string* error = nullptr);

}  // namespace bgi
