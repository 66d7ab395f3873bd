// Writing the pictures of a run as PNG files.
#include "viewer/output/png/png_output.h"

#include <algorithm>
#include <map>
#include <memory>

#include "viewer/dos/dos_names.h"

#include "viewer/output/png/png_adapters.h"
#include "viewer/output/terminal_safe.h"

namespace scenova {

std::string pngNameFor(std::string_view foundName) {
  const size_t dot = foundName.rfind('.');
  return std::string(dot == std::string_view::npos ? foundName : foundName.substr(0, dot)) + ".png";
}

namespace {

std::string upperCase(std::string_view name) {
  std::string upper(name);
  std::transform(upper.begin(), upper.end(), upper.begin(), asciiUpper);
  return upper;
}

std::string_view stemOf(std::string_view foundName) { return foundName.substr(0, foundName.rfind('.')); }

}  // namespace

PictureWriter screenPngWriter() {
  return
      [encoder = std::make_shared<PngEncoder>()](const std::string& path, const FrameView& frame, std::string* error) {
        return writePngFile(*encoder, path, paletteImageOf(frame), error);
      };
}

PngOutput::PngOutput(std::string directory, std::ostream& errors, PictureWriter writer)
    : directory_(std::move(directory)), errors_(errors), writer_(std::move(writer)) {
  if (!directory_.empty() && directory_.back() != '/') directory_ += '/';
}

// The names are grouped by their stem (the name without its extension), case folded as DOS folds
// names; a stem shared by two or more different names (X.RIP, x.txt) would give one NAME.png for
// all of them, so every name of such a group keeps its extension. The same name found twice (two
// masks that match one file) is one picture, not a clash. Decided over the whole run before the
// first picture is written, so a picture's name does not depend on which files came first.
void PngOutput::planNames(std::span<const std::string> foundNames) {
  std::map<std::string, std::set<std::string>> namesByStem;
  for (const std::string& name : foundNames) namesByStem[upperCase(stemOf(name))].insert(upperCase(name));
  keepExtension_.clear();
  for (const std::string& name : foundNames)
    if (namesByStem[upperCase(stemOf(name))].size() > 1) keepExtension_.insert(name);
}

std::string PngOutput::pictureName(const std::string& foundName) const {
  return keepExtension_.contains(foundName) ? foundName + ".png" : pngNameFor(foundName);
}

void PngOutput::scriptDrawn(const FrameView& frame, std::string_view foundName) {
  const std::string path = directory_ + pictureName(std::string(foundName));
  std::string error;
  if (!writer_(path, frame, &error)) {
    errors_ << "scenova: cannot write " << terminalSafe(path) << ": " << error << '\n';
    failed_ = true;
  }
}

}  // namespace scenova
