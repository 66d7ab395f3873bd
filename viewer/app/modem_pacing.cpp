// The modem's pace: a wait after each command until its bytes have arrived.
#include "viewer/app/modem_pacing.h"

#include <algorithm>
#include <utility>

#include "viewer/output/modem/modem_line.h"

namespace scenova {

ModemPacing::ModemPacing(std::unique_ptr<FrameSink> shown, KeySource& keys, const WallClock& clock, int baud)
    : shown_(std::move(shown)), keys_(keys), clock_(clock), baud_(baud) {}

void ModemPacing::fileStarted(const StartedFile& file) {
  shown_->fileStarted(file);
  keys_.drawingStarted();
  hurried_ = false;
  startMicros_ = clock_.nowMicros();
}

// Every command is offered while the file is paced, to be shown as it lands.
bool ModemPacing::wantsCommandFrame() {
  shownWants_ = shown_->wantsCommandFrame();
  if (pacing() && keys_.keyWhileDrawing(0)) hurried_ = true;
  return shownWants_ || pacing();
}

void ModemPacing::commandDrawn(const FrameView& frame) {
  const int64_t due = startMicros_ + modemMicros(frame.arrived, baud_);
  if (!pacing() || clock_.nowMicros() >= due) {
    passOn(frame);
    return;
  }
  show(frame);
  for (int64_t now = clock_.nowMicros(); pacing() && now < due; now = clock_.nowMicros()) {
    const int waitMs = static_cast<int>(std::max<int64_t>(1, (due - now) / 1000));
    if (keys_.keyWhileDrawing(waitMs)) hurried_ = true;
  }
}

void ModemPacing::show(const FrameView& frame) {
  if (!skipped_) {
    shown_->commandDrawn(frame);
    return;
  }
  FrameView whole = frame;  // the area of the frame not shown is in no frame's changed area
  whole.changed = ScreenRect{};
  shown_->commandDrawn(whole);
  skipped_ = false;
}

void ModemPacing::passOn(const FrameView& frame) {
  if (shownWants_) {
    show(frame);
  } else {
    skipped_ = true;
  }
}

}  // namespace scenova
