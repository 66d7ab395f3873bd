// The --png output: no window and no waiting. Each file's picture, as its script left it before
// the status line, becomes DIR/NAME.png, NAME being the found name without its extension; names
// that differ only in their extension keep it (DIR/NAME.EXT.png), so that no picture overwrites another.
#pragma once

#include <functional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "viewer/output/frame_sink.h"

namespace scenova {

// "TITLE.RIP" gives "TITLE"; a name without a dot stays as it is.
std::string pngNameFor(std::string_view foundName);

// Writes one picture file; false with the reason in *error when it cannot.
using PictureWriter = std::function<bool(const std::string& path, const FrameView& frame, std::string* error)>;

// The 640 x 350 picture as it is, by one encoder kept for every picture of the run.
PictureWriter screenPngWriter();

class PngOutput final : public FrameSink {
 public:
  // Failures to write a picture are reported on errors, one line each; the run goes on. The
  // writer makes each file (a scaled picture for --scale and --aspect).
  PngOutput(std::string directory, std::ostream& errors, PictureWriter writer = screenPngWriter());

  // Called with every found name of the run before the first picture: decides which names keep
  // their extension.
  void planNames(std::span<const std::string> foundNames);
  // The picture's file name (no directory) for a found name.
  std::string pictureName(const std::string& foundName) const;

  void scriptDrawn(const FrameView& frame, std::string_view foundName) override;
  // True once a picture could not be written.
  bool anyFailed() const override { return failed_; }

 private:
  std::string directory_;
  std::ostream& errors_;
  PictureWriter writer_;
  std::set<std::string> keepExtension_;  // found names, as found
  bool failed_ = false;
};

}  // namespace scenova
