// Level-0 colours and modes: drawing colour, palette, one palette entry, write mode, clear screen.
#pragma once

#include "viewer/core/viewer_context.h"

namespace scenova {

void commandColour(ViewerContext& ctx, const ScriptCommand& cmd);        // "c"
void commandPalette(ViewerContext& ctx, const ScriptCommand& cmd);       // "Q"
void commandPaletteEntry(ViewerContext& ctx, const ScriptCommand& cmd);  // "a"
void commandWriteMode(ViewerContext& ctx, const ScriptCommand& cmd);     // "W"
void commandClearScreen(ViewerContext& ctx, const ScriptCommand& cmd);   // "E"

}  // namespace scenova
