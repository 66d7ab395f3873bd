// Hands a command to the handler its level number and letter select.
#pragma once

#include "viewer/script/viewer_context.h"

namespace scenova {

// Level 0 and level 1 have tables of their own; anything else is ignored.
void dispatchCommand(ViewerContext& ctx, const ScriptCommand& cmd);

}  // namespace scenova
