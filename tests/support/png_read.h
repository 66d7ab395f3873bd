// Indexed PNG files read back by libpng, a standard decoder, for the tests: the program writes
// PNG files but never reads one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "viewer/graphics/framebuffer.h"

namespace testing_support {

// An indexed PNG as libpng reads it: one colour index a pixel whatever the bit depth, and the palette.
struct DecodedPng {
  int width = 0, height = 0, bitDepth = 0;
  std::vector<uint8_t> indexes;   // row by row from the top
  std::vector<uint32_t> palette;  // 0xRRGGBB, as many as the file has
};

// Nothing, with the reason in *error, when the bytes are not an indexed PNG libpng accepts.
std::optional<DecodedPng> decodeIndexedPng(std::span<const uint8_t> png, std::string* error = nullptr);
std::vector<uint8_t> readFileBytes(const std::string& path);

// Reads a 640 x 350 indexed PNG of any bit depth back into colour indices.
bool readIndexedPng(const std::string& path, bgi::Framebuffer* screen, std::string* error = nullptr);

}  // namespace testing_support
