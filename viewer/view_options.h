// The options for watching and sharing the art: modem-speed playback, window and picture sizes,
// the animated GIF export, the terminal view and the SAUCE credits. All of them are opt-in.
#pragma once

#include <optional>
#include <string>

namespace scenova {

enum class TermMode { kOff, kAuto, kSixel, kBlocks };

struct ViewOptions {
  std::optional<int> baud;                  // --baud N: 300 to 115200
  std::optional<int> scale;                 // --scale N: 1 to 8
  bool aspect = false;                      // --aspect
  bool fullscreen = false;                  // --fullscreen
  bool info = false;                        // --info
  std::optional<std::string> gifDirectory;  // --gif DIR
  TermMode term = TermMode::kOff;           // --term, --term=sixel, --term=blocks
};

// When argv[*i] is one of these options, takes it (and its value, moving *i past it) and returns
// true; *error is set when it is badly written (a missing or out-of-range number, say).
bool parseViewOption(int argc, const char* const* argv, int* i, ViewOptions* options, std::string* error);

// Options that cannot go together; empty when they can.
std::string viewOptionConflict(const ViewOptions& options, bool png);

// The lines of --help for these options.
std::string viewOptionsHelp();

}  // namespace scenova
