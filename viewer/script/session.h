// A drawing session: what lives for a whole run (device, context, argument buffer, start palette)
// and the step that draws one file. The file loop, the tests, the benchmarks and the fuzzers all
// draw through it, so none of them rebuilds the program's start-up or its file step.
#pragma once

#include <filesystem>
#include <memory>

#include "viewer/core/byte_source.h"
#include "viewer/core/viewer_context.h"
#include "viewer/graphics/bgi_device.h"
#include "viewer/output/frame.h"
#include "viewer/output/frame_sink.h"
#include "viewer/script/dispatch.h"
#include "viewer/script/script_reader.h"

namespace scenova {

class Session {
 public:
  // Starts graphics as the program does: the driver, the fonts, EGA high mode; keeps the start
  // palette. Icons are looked up in iconFolder.
  explicit Session(std::filesystem::path iconFolder, const DispatchTable& dispatch = defaultDispatch());
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // One file: the per-file reset, every command of the source drawn (the sink is offered a frame
  // after each, and the drawing ends early when the sink asks the run to end), then the clipboard
  // released. The source is read as it is: a script file is passed through the DOS text filter first.
  void drawFile(ByteSource& source, FrameSink& sink);
  void drawFile(ByteSource& source);
  // The commands of a source drawn over the screen as it stands: no reset, no release.
  void drawCommands(ByteSource& source, FrameSink* sink = nullptr);

  // Back to the state of start-up without a new screen: graphics started afresh, the run-long
  // state at its start values and a zeroed argument buffer (for fuzzers that reuse one session).
  void restart();

  bgi::BgiDevice& device() { return *device_; }
  const bgi::BgiDevice& device() const { return *device_; }
  ViewerContext& context() { return ctx_; }
  const bgi::palettetype& startPalette() const { return startPalette_; }
  // The screen and palette as they stand.
  FrameView frame() const;

 private:
  std::unique_ptr<bgi::BgiDevice> device_;
  ViewerContext ctx_;
  const DispatchTable& dispatch_;
  std::unique_ptr<ArgumentBuffer> arguments_;  // never cleared between commands or files
  bgi::palettetype startPalette_{};
};

}  // namespace scenova
