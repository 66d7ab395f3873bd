// Writing the pictures of a run as PNG files.
#include "viewer/output/png/png_output.h"

#include <algorithm>

#include "viewer/output/frame_of.h"
#include "viewer/output/png/png_io.h"

namespace scenova {

std::string pngNameFor(std::string_view foundName) {
  const size_t dot = foundName.rfind('.');
  return std::string(dot == std::string_view::npos ? foundName : foundName.substr(0, dot)) + ".png";
}

PngOutput::PngOutput(std::string directory, std::ostream& errors) : directory_(std::move(directory)), errors_(errors) {
  if (!directory_.empty() && directory_.back() != '/') directory_ += '/';
}

void PngOutput::scriptDrawn(const FrameView& frame, std::string_view foundName) {
  const std::string path = directory_ + pngNameFor(foundName);
  bgi::Framebuffer screen;
  std::copy(frame.pixels.begin(), frame.pixels.end(), screen.pixels.begin());
  std::string error;
  if (!bgi::writePng(path, screen, paletteOf(frame.rgb), &error))
    errors_ << "scenova: cannot write " << path << ": " << error << '\n';
}

}  // namespace scenova
