// Level-0 viewport and current position.
#pragma once

#include "viewer/core/viewer_context.h"

namespace scenova {

void commandViewport(ViewerContext& ctx, const ScriptCommand& cmd);  // "v"
void commandMoveTo(ViewerContext& ctx, const ScriptCommand& cmd);    // "m"

}  // namespace scenova
