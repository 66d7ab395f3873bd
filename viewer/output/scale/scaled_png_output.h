// --png with --scale or --aspect: the writer that makes each picture file scaled. The plain PNG
// output names the files and counts the failures, as it does for the 640 x 350 pictures.
#pragma once

#include <array>
#include <cstdint>

#include "viewer/output/png/png_encoder.h"
#include "viewer/output/png/png_output.h"
#include "viewer/output/scale/scaled_picture.h"

namespace scenova {

// A scaled picture and the frame's colours, as the PNG encoder takes them (lent: the picture must outlive it).
PaletteImage paletteImageOf(const IndexPicture& picture, const std::array<uint32_t, 16>& rgb);

PictureWriter scaledPngWriter(PictureSize size);

}  // namespace scenova
