// Hands a command to the handler its level number and letter select, from a table per level.
// An extended mode copies the default table and adds its letters; the default stays untouched.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "viewer/core/viewer_context.h"

namespace scenova {

struct DispatchTable {
  // Letters 0-127; a letter with no handler, a letter above 127 and any other level are ignored.
  std::array<CommandHandler, 128> level0{};
  std::array<CommandHandler, 128> level1{};
  // The extended mode's: plain text outside command groups (none: the reader drops it), and
  // what hears of a command no handler took (none: nobody).
  void (*plainText)(ViewerContext&, std::string_view run) = nullptr;
  CommandHandler unhandled = nullptr;
  // Makes the mode's own state for the context (none: the default mode keeps none).
  std::unique_ptr<ModeState> (*makeState)() = nullptr;
  bool bangEndsCommands = false;  // the reader's rule for "!" inside a command (see CommandSink)

  CommandHandler handlerFor(const ScriptCommand& cmd) const {
    if (cmd.letter < 0 || cmd.letter >= 128) return nullptr;
    if (cmd.level == 0) return level0[static_cast<size_t>(cmd.letter)];
    if (cmd.level == 1) return level1[static_cast<size_t>(cmd.letter)];
    return nullptr;
  }
};

// The program's command set.
const DispatchTable& defaultDispatch();

inline void dispatchCommand(const DispatchTable& table, ViewerContext& ctx, const ScriptCommand& cmd) {
  if (const CommandHandler handler = table.handlerFor(cmd))
    handler(ctx, cmd);
  else if (table.unhandled != nullptr)
    table.unhandled(ctx, cmd);
}

}  // namespace scenova
