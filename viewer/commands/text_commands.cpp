// Level-0 text. The text handed to the library is the argument's bytes up to its NUL.
#include "viewer/commands/text_commands.h"

#include "viewer/core/meganum.h"

namespace scenova {

// The library moves the current position past the text when it runs horizontally and left-justified.
void commandText(ViewerContext& ctx, const ScriptCommand& cmd) { ctx.device.outtext(cmd.textFrom(0)); }

void commandTextAt(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length < 4) return;
  ctx.device.outtextxy(megaNumAt(cmd.text, 0), megaNumAt(cmd.text, 2), cmd.textFrom(4));
}

// The last two characters are part of the format but carry nothing the viewer uses.
void commandTextStyle(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 8) return;
  ctx.device.settextstyle(megaNumAt(cmd.text, 0), megaNumAt(cmd.text, 2), megaNumAt(cmd.text, 4));
}

}  // namespace scenova
