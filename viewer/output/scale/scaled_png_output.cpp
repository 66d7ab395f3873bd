// Writing the scaled pictures of a run.
#include "viewer/output/scale/scaled_png_output.h"

#include "viewer/output/scale/scaled_png.h"

namespace scenova {

PictureWriter scaledPngWriter(PictureSize size) {
  return [size](const std::string& path, const FrameView& frame, std::string* error) {
    return writeScaledPng(path, scalePicture(frame.pixels, size), frame.rgb, error);
  };
}

}  // namespace scenova
