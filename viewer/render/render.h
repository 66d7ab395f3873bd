// The viewer's front door: a script's bytes and a few options in, its picture out (and, for
// playback, a frame after every command). The program's file loop, the tests, the benchmarks, the
// fuzzers and the browser build draw through it; what lies behind it (device, context, tables,
// reader) is theirs to ignore.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "viewer/core/byte_source.h"
#include "viewer/core/mode_state.h"
#include "viewer/graphics/bgi_device.h"
#include "viewer/output/frame.h"
#include "viewer/output/frame_sink.h"

namespace scenova {

class Session;

enum class RenderMode : uint8_t {
  kDefault,   // the program's default: the later terminals' commands are left out (and counted)
  kExtended,  // as --extended draws
};

struct RenderOptions {
  RenderMode mode = RenderMode::kDefault;
  std::filesystem::path iconFolder = ".";  // where icon names are looked up
  // Offered a frame after every command, and able to end the drawing early; none: only the end counts.
  FrameSink* frames = nullptr;
  // Only the first N bytes of the script's text (after the DOS text rules) are drawn: playback.
  std::optional<uint64_t> byteBudget{};
};

// Lives for a whole run, as the program keeps its screen: files are drawn one after another, each
// from the per-file reset; what the run keeps (fill pattern, button style) carries over.
class Renderer {
 public:
  explicit Renderer(RenderOptions options = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // One file's bytes as they are stored: read by the DOS text rules (a carriage return dropped,
  // Ctrl-Z the end), cut at the budget and drawn. The frame stays valid until the next call.
  FrameView render(std::span<const uint8_t> bytes);
  FrameView render(std::string_view bytes);
  // A script's text from a source that has read it by the DOS text rules already (the file loop
  // watches the bytes on their way); cut at the budget and drawn, frames to `frames`, each with the
  // count of bytes the reader had taken by then (FrameView::arrived: the modem's clock).
  FrameView renderText(ByteSource& text, FrameSink* frames);
  // The bytes of the text the last render drew: below the budget when the whole text was drawn.
  uint64_t bytesDrawn() const { return bytesDrawn_; }

  // The screen and palette as they stand, with the last render's count of bytes taken.
  FrameView frame() const;
  // Back to the state of start-up without a new screen (for fuzzers that reuse one renderer).
  void restart();

  const RenderOptions& options() const { return options_; }
  // For the program's own steps around a file: the device (status line, prompts), the mode's hook
  // (file time, mouse, notes; none in a mode without state) and the start palette.
  bgi::BgiDevice& device();
  const bgi::BgiDevice& device() const;
  ModeState* mode();
  const bgi::palettetype& startPalette() const;

 private:
  RenderOptions options_;
  std::unique_ptr<Session> session_;
  uint64_t bytesDrawn_ = 0;
};

}  // namespace scenova
