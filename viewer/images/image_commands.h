// Level-1 C (capture), P (paste) and I (icon).
#pragma once

#include "viewer/core/viewer_context.h"

namespace scenova {

void commandCapture(ViewerContext& ctx, const ScriptCommand& cmd);
void commandPaste(ViewerContext& ctx, const ScriptCommand& cmd);
void commandIcon(ViewerContext& ctx, const ScriptCommand& cmd);

}  // namespace scenova
