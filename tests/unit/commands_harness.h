// Runs level-0 commands against a recording device, the way the reader hands them over: the argument
// sits in a reused buffer whose bytes after the NUL are stale, so a handler that reads past its
// length sees garbage.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/recording_device.h"
#include "viewer/commands/level0_commands.h"
#include "viewer/core/viewer_context.h"

namespace commands_test {

struct CommandHarness {
  testing_support::RecordingDevice device;
  scenova::ViewerContext ctx{device};
  std::array<char, scenova::kArgumentBufferSize> buffer{};

  CommandHarness() { buffer.fill('Z'); }

  // The argument's length is its size, NUL bytes inside included.
  void run(int letter, std::string_view argument) {
    argument.copy(buffer.data(), argument.size());
    buffer[argument.size()] = '\0';
    const scenova::ScriptCommand cmd{0, letter, buffer.data(), static_cast<uint16_t>(argument.size())};
    if (auto handler = scenova::level0Handler(letter)) handler(ctx, cmd);
  }

  // The calls logged since the last take, which clears them.
  std::vector<std::string> take() {
    auto calls = device.calls;
    device.clear();
    return calls;
  }
};

}  // namespace commands_test
