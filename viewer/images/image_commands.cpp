// Level-1 C (capture), P (paste) and I (icon).
#include "viewer/images/image_commands.h"

namespace scenova {

// Placeholders.
void commandCapture(ViewerContext&, const ScriptCommand&) {}
void commandPaste(ViewerContext&, const ScriptCommand&) {}
void commandIcon(ViewerContext&, const ScriptCommand&) {}

}  // namespace scenova
