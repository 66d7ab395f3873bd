// Fuzz target: the bytes are one script file, shown in the default and in the extended mode. They
// go through the DOS text filter, the reader and every handler through the program's front door, as
// the program shows a file, once in each mode and once more in one of them: the two runs in one mode
// must leave the same screen, and none may touch the sandbox folder (the viewer only reads icons there).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "viewer/app/status_line.h"
#include "viewer/core/byte_source.h"
#include "viewer/core/dos_text_filter.h"
#include "viewer/render/render.h"
#include "viewer/script/script_reader.h"

namespace {

// The reader's promise to every handler: an argument within the buffer, ended by its NUL.
class CheckingSink final : public scenova::CommandSink {
 public:
  void command(const scenova::ScriptCommand& cmd) override {
    fuzzing::require(cmd.length < scenova::kArgumentBufferSize, "an argument longer than the buffer");
    fuzzing::require(cmd.text[cmd.length] == '\0', "an argument without its NUL");
  }
};

void checkCommands(const uint8_t* data, size_t size) {
  auto arguments = std::make_unique<scenova::ArgumentBuffer>();
  scenova::MemorySource bytes(data, size);
  scenova::DosTextFilter text(bytes);
  CheckingSink sink;
  scenova::readScript(text, *arguments, sink);
}

// One file shown from a fresh start, as the program's file step does it, in either mode. The
// session keeps what it drew (its screen and palette) until the next file.
const bgi::BgiDevice& showScript(const uint8_t* data, size_t size, bool extended) {
  scenova::Renderer& renderer = fuzzing::freshRenderer(extended);
  renderer.render(std::span<const uint8_t>(data, size));
  scenova::drawStatusLine(renderer.device(), "FUZZ.RIP", static_cast<uint32_t>(size));
  fuzzing::requireColourNumbers(renderer.device().framebuffer());
  return renderer.device();
}

// What the first of two runs left behind: the screen and the palette. The buffer is the harness's
// own and kept between inputs, so that no input pays for a new 224 KB block and its page faults
// (they took a fifth of the fuzzer's time).
struct Shown {
  std::vector<uint8_t> pixels;
  bgi::palettetype palette;
};

Shown& firstRun() {
  static Shown shown;
  return shown;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::prepareSandbox();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  checkCommands(data, size);
  // Each mode draws the file once; the mode the length's low bit names draws it again after the
  // other, and must leave the same screen (the fuzzer soon tries both lengths of an input).
  const bool twiceExtended = (size & 1) != 0;
  fuzzing::SandboxVisit visit;
  Shown& first = firstRun();
  const bgi::BgiDevice& once = showScript(data, size, twiceExtended);
  first.pixels.assign(once.framebuffer().pixels.begin(), once.framebuffer().pixels.end());
  once.getpalette(&first.palette);
  showScript(data, size, !twiceExtended);
  const bgi::BgiDevice& again = showScript(data, size, twiceExtended);
  visit.finish();
  const auto& pixels = again.framebuffer().pixels;
  fuzzing::require(std::equal(pixels.begin(), pixels.end(), first.pixels.begin(), first.pixels.end()),
                   "the same script drew two different screens");
  bgi::palettetype palette;
  again.getpalette(&palette);
  fuzzing::require(first.palette.size == 16 && first.palette.colors == palette.colors,
                   "the palette differs between two runs");
  return 0;
}
