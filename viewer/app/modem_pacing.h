// --baud in a window: each file drawn as its bytes arrive over a modem line, by a clock handed in.
// Stands in front of the output that shows the frames, as their sink.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "viewer/app/wall_clock.h"
#include "viewer/output/frame_sink.h"
#include "viewer/output/key_source.h"

namespace scenova {

// Every command's frame is shown as it lands, then the run waits until the line has brought the
// command's last byte (the frame's count of bytes arrived). A key meanwhile finishes the file at
// once. Behind the line (a slow machine, a fast line) frames are shown as often as the output asks.
class ModemPacing final : public FrameSink {
 public:
  // `keys` are the shown output's own (the window's), waited on between commands.
  ModemPacing(std::unique_ptr<FrameSink> shown, KeySource& keys, const WallClock& clock, int baud);

  void fileStarted(const StartedFile& file) override;
  bool wantsCommandFrame() override;
  void commandDrawn(const FrameView& frame) override;
  bool stopRequested() const override { return shown_->stopRequested(); }
  void scriptDrawn(const FrameView& frame, std::string_view foundName) override {
    shown_->scriptDrawn(frame, foundName);
  }
  void deletePromptDrawn() override { shown_->deletePromptDrawn(); }
  void waitingForKey(const FrameView& frame) override { shown_->waitingForKey(frame); }
  bool anyFailed() const override { return shown_->anyFailed(); }

 private:
  bool pacing() const { return !hurried_ && !shown_->stopRequested(); }
  void show(const FrameView& frame);
  void passOn(const FrameView& frame);  // as the output asked

  std::unique_ptr<FrameSink> shown_;
  KeySource& keys_;
  const WallClock& clock_;
  int baud_;
  int64_t startMicros_ = 0;  // when the file's first byte arrived
  bool hurried_ = false;     // a key came while the file was drawn: the rest at once
  bool shownWants_ = false;  // the output's answer for the command being drawn
  bool skipped_ = false;     // a frame was taken and not shown: the next one's changed area is unknown
};

}  // namespace scenova
