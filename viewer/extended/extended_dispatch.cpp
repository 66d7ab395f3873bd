// Both tables start from a copy of the default one.
#include "viewer/extended/extended_dispatch.h"

#include "viewer/extended/extended_commands.h"
#include "viewer/extended/extended_letters.h"

namespace scenova {

namespace {

// Only letters with an extended handler are overwritten; every other entry keeps the default
// table's handler.
DispatchTable makeExtended() {
  DispatchTable table = defaultDispatch();
  for (int letter = 0; letter < 128; ++letter) {
    const auto i = static_cast<std::size_t>(letter);
    if (const CommandHandler h = extendedHandler(0, letter)) table.level0[i] = h;
    if (const CommandHandler h = extendedHandler(1, letter)) table.level1[i] = h;
  }
  table.plainText = drawPlainText;
  table.bangEndsCommands = true;
  table.fileStart = startFileAsTerminal;
  return table;
}

// The reporting table sends commands it has no handler for here; note() itself keeps only the
// letters that need the extended mode.
void noteUnhandled(ViewerContext& ctx, const ScriptCommand& cmd) { ctx.extended.usage.note(cmd); }

DispatchTable makeReporting() {
  DispatchTable table = defaultDispatch();
  table.unhandled = noteUnhandled;
  return table;
}

}  // namespace

const DispatchTable& extendedDispatch() {
  // The function-local static is built once, on the first call, with thread-safe initialisation,
  // and then shared.
  static const DispatchTable table = makeExtended();
  return table;
}

const DispatchTable& reportingDispatch() {
  static const DispatchTable table = makeReporting();
  return table;
}

}  // namespace scenova
