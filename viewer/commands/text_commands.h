// Level-0 text: text at the current position, text at a point, and the text style.
#pragma once

#include "viewer/core/viewer_context.h"

namespace scenova {

void commandText(ViewerContext& ctx, const ScriptCommand& cmd);       // "T"
void commandTextAt(ViewerContext& ctx, const ScriptCommand& cmd);     // "@"
void commandTextStyle(ViewerContext& ctx, const ScriptCommand& cmd);  // "Y"

}  // namespace scenova
