// Start-up and the file step.
#include "viewer/script/session.h"

#include "viewer/graphics/fonts/builtin_fonts.h"
#include "viewer/output/frame_of.h"
#include "viewer/script/file_reset.h"

namespace scenova {

namespace {

// Every command goes to its handler; the sink is offered the screen after each.
class DrawingSink final : public CommandSink {
 public:
  DrawingSink(const DispatchTable& dispatch, ViewerContext& ctx, bgi::BgiDevice& device, FrameSink* frames)
      : dispatch_(dispatch), ctx_(ctx), device_(device), frames_(frames), commandFrames_(device) {}
  // Each command is drawn before its frame is offered. The stop request is read only when the sink
  // takes a frame, and the reader checks it after each command.
  void command(const ScriptCommand& cmd) override {
    dispatchCommand(dispatch_, ctx_, cmd);
    if (frames_ != nullptr && frames_->wantsCommandFrame()) {
      frames_->commandDrawn(commandFrames_.after(device_));
      stopped_ = frames_->stopRequested();
    }
  }
  bool wantsText() const override { return dispatch_.plainText != nullptr; }
  bool bangEndsCommands() const override { return dispatch_.bangEndsCommands; }
  // Called only when wantsText said yes, which needs plainText to be set.
  void text(std::string_view run) override { dispatch_.plainText(ctx_, run); }
  bool stopped() const override { return stopped_; }

 private:
  const DispatchTable& dispatch_;
  ViewerContext& ctx_;
  bgi::BgiDevice& device_;
  FrameSink* frames_;
  CommandFrames commandFrames_;
  bool stopped_ = false;
};

std::unique_ptr<ModeState> makeModeState(const DispatchTable& dispatch) {
  return dispatch.makeState != nullptr ? dispatch.makeState() : nullptr;
}

void startGraphics(bgi::BgiDevice& device) {
  int16_t driver = bgi::kEgaDriver;
  int16_t mode = bgi::kEgaHiMode;
  // EGA high mode; the empty path means no driver file is searched for.
  device.initgraph(&driver, &mode, "");
}

}  // namespace

// device_ is built first because ctx_ keeps a reference to it; the fonts are registered before
// initgraph, and the palette is read after it, so startPalette_ holds the palette that start-up
// set.
Session::Session(std::filesystem::path iconFolder, const DispatchTable& dispatch)
    : device_(std::make_unique<bgi::BgiDevice>()),
      ctx_(*device_, std::move(iconFolder)),
      dispatch_(dispatch),
      arguments_(std::make_unique<ArgumentBuffer>()) {  // zero-filled
  ctx_.mode = makeModeState(dispatch_);
  device_->registerfarbgidriver(nullptr);  // the driver is part of the device
  bgi::registerBuiltinFonts(*device_);
  startGraphics(*device_);
  device_->getpalette(&startPalette_);
}

Session::~Session() {
  arguments_.reset();
  device_->closegraph();
}

// The clipboard is released after every file, so a capture never reaches the next file.
void Session::drawFile(ByteSource& source, FrameSink& sink) {
  resetForFile(ctx_, startPalette_);
  drawCommands(source, &sink);
  ctx_.clipboard.release();
}

void Session::drawFile(ByteSource& source) {
  resetForFile(ctx_, startPalette_);
  drawCommands(source);
  ctx_.clipboard.release();
}

void Session::drawCommands(ByteSource& source, FrameSink* sink) {
  DrawingSink drawing(dispatch_, ctx_, *device_, sink);
  readScript(source, *arguments_, drawing);
}

// This reinitialises graphics on the same device and clears the run-long state, the mode's state
// and the argument buffer, so a reused renderer starts like a new one; startPalette_ is not read
// again.
void Session::restart() {
  startGraphics(*device_);
  ctx_.scriptWriteMode = 0;
  ctx_.userFillPattern = {};
  ctx_.buttonStyle = {};
  ctx_.clipboard.release();
  ctx_.snapshot = {};
  ctx_.mode = makeModeState(dispatch_);
  arguments_->fill('\0');
}

FrameView Session::frame() const { return frameOf(*device_); }

}  // namespace scenova
