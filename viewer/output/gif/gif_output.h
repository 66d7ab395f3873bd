// The --gif output: each file's drawing as DIR/NAME.gif, timed as it arrived over a modem line
// (the --baud speed, 9600 unless given), scaled by --scale and --aspect, in at most kMaxGifFrames
// frames; a file is named only when complete. No waiting.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "viewer/output/frame_sink.h"
#include "viewer/output/gif/gif_recorder.h"
#include "viewer/output/gif/slot_of_bytes.h"

namespace scenova {

class GifOutput final : public FrameSink {
 public:
  // startRgb: the palette every file starts with (its first frame is the cleared screen in it).
  // Each frame is timed by the bytes arrived that it carries, at `baud`. Failures are reported on
  // errors, one line each; the run goes on (see anyFailed). The files are recorded in `memory` when
  // given (it must outlive the output), else in the output's own.
  GifOutput(std::string directory, PictureSize size, int baud, const std::array<uint32_t, 16>& startRgb,
            std::ostream& errors, GifMemory* memory = nullptr);

  void fileStarted(const StartedFile& file) override;
  bool wantsCommandFrame() override { return recorder_ != nullptr; }
  void commandDrawn(const FrameView& frame) override {
    if (recorder_) recorder_->screenAt(frame, slotOfBytes_(frame.arrived));
  }
  void scriptDrawn(const FrameView& frame, std::string_view foundName) override;
  // True once an animation could not be written.
  bool anyFailed() const override { return failed_; }

 private:
  int64_t lastSlotOf(const std::string& path) const;

  std::string directory_;
  PictureSize size_;
  int baud_;
  SlotOfBytes slotOfBytes_;
  std::array<uint32_t, 16> startRgb_;
  std::ostream& errors_;
  GifMemory own_;                          // unused when memory is lent
  GifMemory& memory_;                      // kept from file to file
  std::unique_ptr<GifRecorder> recorder_;  // while a file is drawn
  std::string path_;
  bool failed_ = false;
};

// "TITLE.RIP" gives "TITLE.gif".
std::string gifNameFor(std::string_view foundName);

}  // namespace scenova
