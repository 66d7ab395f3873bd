// Level-1 B (button style) and U (button).
#include "viewer/buttons/button_commands.h"

namespace scenova {

// Placeholders.
void commandButtonStyle(ViewerContext&, const ScriptCommand&) {}
void commandButton(ViewerContext&, const ScriptCommand&) {}

}  // namespace scenova
