// Writing the pictures of a run as PNG files.
#include "viewer/output/png/png_output.h"

#include "viewer/output/png/png_io.h"

namespace scenova {

std::string pngNameFor(std::string_view foundName) {
  const size_t dot = foundName.rfind('.');
  return std::string(dot == std::string_view::npos ? foundName : foundName.substr(0, dot)) + ".png";
}

PngDisplay::PngDisplay(std::string directory, std::ostream& errors)
    : directory_(std::move(directory)), errors_(errors) {
  if (!directory_.empty() && directory_.back() != '/') directory_ += '/';
}

void PngDisplay::scriptDrawn(const bgi::BgiDevice& device, std::string_view foundName) {
  const std::string path = directory_ + pngNameFor(foundName);
  std::string error;
  if (!bgi::writePng(path, device.framebuffer(), device.state().palette, &error))
    errors_ << "scenova: cannot write " << path << ": " << error << '\n';
}

int PngDisplay::readKey(const bgi::BgiDevice& /*device*/) { return ' '; }

}  // namespace scenova
