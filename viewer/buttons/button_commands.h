// Level-1 B (button style) and U (button).
#pragma once

#include "viewer/core/viewer_context.h"

namespace scenova {

void commandButtonStyle(ViewerContext& ctx, const ScriptCommand& cmd);
void commandButton(ViewerContext& ctx, const ScriptCommand& cmd);

}  // namespace scenova
