// The default table: level 0 from the drawing commands' own list, level 1 the images and buttons.
#include "viewer/script/dispatch.h"

#include "viewer/buttons/button_commands.h"
#include "viewer/commands/level0_commands.h"
#include "viewer/images/image_commands.h"

namespace scenova {

namespace {

DispatchTable makeDefault() {
  DispatchTable table;
  for (int letter = 0; letter < 128; ++letter) table.level0[static_cast<size_t>(letter)] = level0Handler(letter);
  table.level1['C'] = commandCapture;
  table.level1['P'] = commandPaste;
  table.level1['I'] = commandIcon;
  table.level1['B'] = commandButtonStyle;
  table.level1['U'] = commandButton;
  return table;
}

}  // namespace

const DispatchTable& defaultDispatch() {
  static const DispatchTable table = makeDefault();
  return table;
}

}  // namespace scenova
