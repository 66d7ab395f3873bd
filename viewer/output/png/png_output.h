// The --png output: no window and no waiting. Each file's picture, as its script left it before
// the status line, becomes DIR/NAME.png, NAME being the found name without its extension.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "viewer/output/frame_sink.h"

namespace scenova {

// "TITLE.RIP" gives "TITLE"; a name without a dot stays as it is.
std::string pngNameFor(std::string_view foundName);

class PngOutput final : public FrameSink {
 public:
  // Failures to write a picture are reported on errors, one line each; the run goes on.
  PngOutput(std::string directory, std::ostream& errors);

  void scriptDrawn(const FrameView& frame, std::string_view foundName) override;

 private:
  std::string directory_;
  std::ostream& errors_;
};

}  // namespace scenova
