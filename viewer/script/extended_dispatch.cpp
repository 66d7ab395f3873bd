// Both tables start from a copy of the default one.
#include "viewer/script/extended_dispatch.h"

#include "viewer/extended/extended_commands.h"
#include "viewer/extended/extended_letters.h"
#include "viewer/extended/extended_state.h"

namespace scenova {

namespace {

DispatchTable makeExtended() {
  // Only the letters that have an extended handler are replaced; every other letter keeps its
  // default handler.
  DispatchTable table = defaultDispatch();
  for (int letter = 0; letter < 128; ++letter) {
    const auto i = static_cast<std::size_t>(letter);
    if (const CommandHandler h = extendedHandler(0, letter)) table.level0[i] = h;
    if (const CommandHandler h = extendedHandler(1, letter)) table.level1[i] = h;
  }
  table.plainText = drawPlainText;
  // With this set, an unescaped "!" ends a command's argument, and "!|" starts the next group.
  table.bangEndsCommands = true;
  table.makeState = [] { return std::unique_ptr<ModeState>(std::make_unique<ExtendedState>()); };
  return table;
}

// Reached only for commands neither level's table handled.
void noteUnhandled(ViewerContext& ctx, const ScriptCommand& cmd) { usageOf(ctx).usage.note(cmd); }

DispatchTable makeReporting() {
  DispatchTable table = defaultDispatch();
  // The handlers stay the default ones, so the picture is the same as the default mode's.
  table.unhandled = noteUnhandled;
  table.makeState = [] { return std::unique_ptr<ModeState>(std::make_unique<UsageState>()); };
  return table;
}

}  // namespace

const DispatchTable& extendedDispatch() {
  // Built once, on first use, and shared by every renderer afterwards.
  static const DispatchTable table = makeExtended();
  return table;
}

const DispatchTable& reportingDispatch() {
  static const DispatchTable table = makeReporting();
  return table;
}

}  // namespace scenova
