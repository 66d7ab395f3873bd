// Writing the scaled pictures of a run, by one encoder kept for every picture of the run.
#include "viewer/output/scale/scaled_png_output.h"

#include <memory>

#include "viewer/output/png/png_adapters.h"

namespace scenova {

PaletteImage paletteImageOf(const IndexPicture& picture, const std::array<uint32_t, 16>& rgb) {
  return {picture.width, picture.height, picture.pixels, rgb};
}

PictureWriter scaledPngWriter(PictureSize size) {
  return [size, encoder = std::make_shared<PngEncoder>()](const std::string& path, const FrameView& frame,
                                                          std::string* error) {
    return writePngFile(*encoder, path, paletteImageOf(scalePicture(frame.pixels, size), frame.rgb), error);
  };
}

}  // namespace scenova
