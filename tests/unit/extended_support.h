// A started device and context that run commands and plain text through the extended mode's
// table, for the extended mode's tests.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "tests/unit/device_test_support.h"
#include "viewer/core/viewer_context.h"
#include "viewer/extended/cell_font.h"
#include "viewer/extended/extended_commands.h"
#include "viewer/extended/extended_state.h"
#include "viewer/graphics/bgi_device.h"
#include "viewer/script/extended_dispatch.h"

namespace extended_test {

struct ExtendedHarness {
  bgi::BgiDevice device;
  scenova::ViewerContext ctx{device};
  std::array<char, scenova::kArgumentBufferSize> buffer{};

  ExtendedHarness() {
    device_test::start(device);
    ctx.mode = std::make_unique<scenova::ExtendedState>();  // as the extended table makes it
    buffer.fill('Z');                                       // stale bytes after the NUL, as the reader leaves them
  }

  void run(uint32_t level, int letter, std::string_view argument) {
    argument.copy(buffer.data(), argument.size());
    buffer[argument.size()] = '\0';
    const scenova::ScriptCommand cmd{level, letter, buffer.data(), static_cast<uint16_t>(argument.size())};
    scenova::dispatchCommand(scenova::extendedDispatch(), ctx, cmd);
  }
  void run(int letter, std::string_view argument = "") { run(0, letter, argument); }

  void text(std::string_view bytes) { scenova::drawPlainText(ctx, bytes); }

  scenova::ExtendedState& state() { return scenova::extendedOf(ctx); }
  const scenova::TextWindow& window() const { return static_cast<const scenova::ExtendedState&>(*ctx.mode).textWindow; }

  // Whether screen cell (col, row) of the current window's size shows ch in fg on bg.
  bool cellShows(int col, int row, uint8_t ch, int fg, int bg) const {
    const int size = window().size;
    const scenova::CellSize cell = scenova::kCellSizes[static_cast<std::size_t>(size)];
    for (int y = 0; y < cell.height; ++y) {
      for (int x = 0; x < cell.width; ++x) {
        const int want = scenova::cellDot(size, ch, x, y) ? fg : bg;
        if (device.framebuffer().at(col * cell.width + x, row * cell.height + y) != want) return false;
      }
    }
    return true;
  }
};

}  // namespace extended_test
