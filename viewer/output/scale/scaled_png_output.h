// --png with --scale or --aspect: each file's picture (before the status line) scaled, as
// DIR/NAME.png. Without those options the plain PNG output writes the 640 x 350 picture.
#pragma once

#include <ostream>
#include <string>

#include "viewer/output/frame_sink.h"
#include "viewer/output/scale/scaled_picture.h"

namespace scenova {

class ScaledPngOutput final : public FrameSink {
 public:
  ScaledPngOutput(std::string directory, PictureSize size, std::ostream& errors);
  void scriptDrawn(const FrameView& frame, std::string_view foundName) override;

 private:
  std::string directory_;
  PictureSize size_;
  std::ostream& errors_;
};

}  // namespace scenova
