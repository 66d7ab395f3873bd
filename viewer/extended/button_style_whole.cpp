// Level-1 B as the later terminals read it: the default style, with width and height kept as
// their whole MegaNums instead of wrapping above 127.
#include "viewer/buttons/button_commands.h"
#include "viewer/core/meganum.h"
#include "viewer/extended/extended_commands.h"

namespace scenova {

void commandButtonStyleWhole(ViewerContext& ctx, const ScriptCommand& cmd) {
  commandButtonStyle(ctx, cmd);
  if (cmd.length != 36) return;  // the default ignored it too
  ctx.buttonStyle.width = megaNumAt(cmd.text, 0);
  ctx.buttonStyle.height = megaNumAt(cmd.text, 2);
}

}  // namespace scenova
