// Where the encoder's PNG goes: a file, or memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/output/png/png_encoder.h"

namespace scenova {

// Writes the image's PNG to path, created (with the permissions the umask gives) or emptied once
// the PNG is ready. False, with the reason in *error, when it cannot be written whole.
bool writePngFile(PngEncoder& encoder, const std::string& path, const PaletteImage& image,
                  std::string* error = nullptr);

// The image's PNG in memory; empty, with the reason in *error, when it cannot be made.
std::vector<uint8_t> encodePngToMemory(PngEncoder& encoder, const PaletteImage& image, std::string* error = nullptr);

}  // namespace scenova
