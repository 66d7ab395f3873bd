// --png with --scale or --aspect: the scaled picture as an 8-bit indexed PNG.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "viewer/output/scale/scaled_picture.h"

namespace scenova {

// False, with a reason in *error, when path cannot be written.
bool writeScaledPng(const std::string& path, const IndexPicture& picture, const std::array<uint32_t, 16>& rgb,
                    std::string* error);

}  // namespace scenova
