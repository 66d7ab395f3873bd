// Level-0 w, e, g, H and > on the text window, and the plain text drawn in it.
#include "viewer/core/meganum.h"
#include "viewer/extended/extended_commands.h"
#include "viewer/extended/extended_state.h"
#include "viewer/extended/text_window_ops.h"

namespace scenova {

// Four MegaNum cells, a wrap digit and a size digit; a size out of range is size 0.
void commandTextWindow(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length < 10) return;
  const char* t = cmd.text;
  setTextWindow(extendedOf(ctx).textWindow, megaNumAt(t, 0), megaNumAt(t, 2), megaNumAt(t, 4), megaNumAt(t, 6),
                oneCharFieldAt(t, 8) != 0, oneCharFieldAt(t, 9));
}

void commandEraseWindow(ViewerContext& ctx, const ScriptCommand&) {
  clearTextWindow(ctx.device, extendedOf(ctx).textWindow, 0);
}

void commandGotoXY(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length < 4) return;
  moveTextCursor(extendedOf(ctx).textWindow, megaNumAt(cmd.text, 0), megaNumAt(cmd.text, 2));
}

void commandHome(ViewerContext& ctx, const ScriptCommand&) { moveTextCursor(extendedOf(ctx).textWindow, 0, 0); }

void commandEraseEol(ViewerContext& ctx, const ScriptCommand&) {
  clearToLineEnd(ctx.device, extendedOf(ctx).textWindow);
}

void drawPlainText(ViewerContext& ctx, std::string_view run) { putText(ctx.device, extendedOf(ctx).textWindow, run); }

}  // namespace scenova
