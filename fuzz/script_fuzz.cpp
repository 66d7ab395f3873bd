// Fuzz target: the bytes are one script file. They go through the DOS text rules, the reader and
// every handler on a headless device, as the program shows a file, twice: both runs must leave
// the same screen, and neither may touch the sandbox folder (the viewer only reads icons there).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "viewer/script/byte_source.h"
#include "viewer/script/dispatch.h"
#include "viewer/script/file_reset.h"
#include "viewer/script/script_reader.h"
#include "viewer/app/status_line.h"

namespace {

// A file opened as DOS text: carriage returns dropped, Ctrl-Z ends it.
std::string asDosText(const uint8_t* data, size_t size) {
  std::string text;
  text.reserve(size);
  for (size_t i = 0; i < size && data[i] != 26; ++i)
    if (data[i] != '\r') text.push_back(static_cast<char>(data[i]));
  return text;
}

class DispatchSink final : public scenova::CommandSink {
 public:
  explicit DispatchSink(scenova::ViewerContext& ctx) : ctx_(ctx) {}
  void command(const scenova::ScriptCommand& cmd) override {
    fuzzing::require(cmd.length < scenova::kArgumentBufferSize, "an argument longer than the buffer");
    fuzzing::require(cmd.text[cmd.length] == '\0', "an argument without its NUL");
    scenova::dispatchCommand(ctx_, cmd);
  }

 private:
  scenova::ViewerContext& ctx_;
};

// What a file leaves behind: the screen and the palette.
struct Shown {
  std::vector<uint8_t> pixels;
  bgi::palettetype palette;
};

// One file shown from a fresh start, as the program's file step does it.
Shown showScript(const std::string& text, size_t fileSize) {
  fuzzing::HeadlessViewer& viewer = fuzzing::freshViewer();
  auto arguments = std::make_unique<scenova::ArgumentBuffer>();  // zero-filled, as at start-up
  scenova::resetForFile(viewer.ctx, viewer.startPalette);
  scenova::MemorySource source(text);
  DispatchSink sink(viewer.ctx);
  scenova::readScript(source, *arguments, sink);
  viewer.ctx.clipboard.release();
  scenova::drawStatusLine(*viewer.device, "FUZZ.RIP", static_cast<uint32_t>(fileSize));
  const auto& pixels = viewer.device->framebuffer().pixels;
  fuzzing::requireColourNumbers(viewer.device->framebuffer());
  Shown shown{{pixels.begin(), pixels.end()}, {}};
  viewer.device->getpalette(&shown.palette);
  return shown;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::prepareSandbox();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = asDosText(data, size);
  fuzzing::SandboxVisit visit;
  const Shown first = showScript(text, size);
  const Shown second = showScript(text, size);
  visit.finish();
  fuzzing::require(first.pixels == second.pixels, "the same script drew two different screens");
  fuzzing::require(first.palette.size == 16 && first.palette.colors == second.palette.colors,
                   "the palette differs between two runs");
  return 0;
}
