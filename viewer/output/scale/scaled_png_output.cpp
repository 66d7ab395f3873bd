// Writing the scaled pictures of a run.
#include "viewer/output/scale/scaled_png_output.h"

#include "viewer/output/png/png_output.h"
#include "viewer/output/scale/scaled_png.h"

namespace scenova {

ScaledPngOutput::ScaledPngOutput(std::string directory, PictureSize size, std::ostream& errors)
    : directory_(std::move(directory)), size_(size), errors_(errors) {
  if (!directory_.empty() && directory_.back() != '/') directory_ += '/';
}

void ScaledPngOutput::scriptDrawn(const FrameView& frame, std::string_view foundName) {
  const std::string path = directory_ + pngNameFor(foundName);
  std::string error;
  if (!writeScaledPng(path, scalePicture(frame.pixels, size_), frame.rgb, &error))
    errors_ << "scenova: cannot write " << path << ": " << error << '\n';
}

}  // namespace scenova
