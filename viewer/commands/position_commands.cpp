// Level-0 viewport and current position.
#include "viewer/commands/position_commands.h"

#include "viewer/core/meganum.h"

namespace scenova {

// A script's viewport always clips.
void commandViewport(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 8) return;
  const char* t = cmd.text;
  ctx.device.setviewport(megaNumAt(t, 0), megaNumAt(t, 2), megaNumAt(t, 4), megaNumAt(t, 6), 1);
}

// Characters after the first four are allowed and not read.
void commandMoveTo(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length < 4) return;
  ctx.device.moveto(megaNumAt(cmd.text, 0), megaNumAt(cmd.text, 2));
}

}  // namespace scenova
