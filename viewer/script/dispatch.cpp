// The level-1 table, and the hand-over of level 0 to the drawing commands' own table.
#include "viewer/script/dispatch.h"

#include "viewer/buttons/button_commands.h"
#include "viewer/commands/level0_commands.h"
#include "viewer/images/image_commands.h"

namespace scenova {

namespace {

CommandHandler level1Handler(int letter) {
  switch (letter) {
    case 'C': return commandCapture;
    case 'P': return commandPaste;
    case 'I': return commandIcon;
    case 'B': return commandButtonStyle;
    case 'U': return commandButton;
    default: return nullptr;
  }
}

}  // namespace

void dispatchCommand(ViewerContext& ctx, const ScriptCommand& cmd) {
  CommandHandler handler = nullptr;
  if (cmd.level == 0) handler = level0Handler(cmd.letter);
  else if (cmd.level == 1) handler = level1Handler(cmd.letter);
  if (handler != nullptr) handler(ctx, cmd);
}

}  // namespace scenova
