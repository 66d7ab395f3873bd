// Where the pictures go (a window, PNG files, and whatever output comes next): each output is
// lent a frame at the moments it may want one, and keeps nothing of the device.
#pragma once

#include <string>
#include <string_view>

#include "viewer/output/frame.h"

namespace scenova {

// What the run knows of a file as it starts to draw it: the run reads its SAUCE record, not the outputs.
struct StartedFile {
  std::string_view foundName;  // as the search found it
  const std::string& path;     // as it was opened
  std::string credit;          // "Title by Author" from its SAUCE record; empty without one
};

class FrameSink {
 public:
  virtual ~FrameSink() = default;

  // A file is about to be drawn.
  virtual void fileStarted(const StartedFile& /*file*/) {}
  // Asked after every command, so it must be cheap: whether commandDrawn wants this command's
  // frame. No frame is built for a sink that says no.
  virtual bool wantsCommandFrame() { return false; }
  // A frame after a yes; a run paced by the modem (--baud) may also lend one unasked, to be shown
  // at once.
  virtual void commandDrawn(const FrameView& /*frame*/) {}
  // Asked after each commandDrawn: true when the user has asked the run to end (Esc, a closed
  // window), so that a long script stops drawing at once.
  virtual bool stopRequested() const { return false; }
  // The script of foundName is drawn to its end; the status line is not yet written.
  virtual void scriptDrawn(const FrameView& /*frame*/, std::string_view /*foundName*/) {}
  // The delete prompt has been drawn; the next wait is for its answer.
  virtual void deletePromptDrawn() {}
  // The viewer is about to wait for a key: the screen as it stands, status line and prompt included.
  virtual void waitingForKey(const FrameView& /*frame*/) {}

  // True once this output could not write something it was asked to (a picture or animation file);
  // it has said why on standard error itself. The run goes on, and ends with exit status 1.
  virtual bool anyFailed() const { return false; }
};

}  // namespace scenova
