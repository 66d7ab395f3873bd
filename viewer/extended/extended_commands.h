// The commands only the extended mode draws, each with the handler shape of every command.
#pragma once

#include <string_view>

#include "viewer/core/viewer_context.h"

namespace scenova {

// Level 0.
void commandPolyline(ViewerContext& ctx, const ScriptCommand& cmd);        // "l"
void commandResetWindows(ViewerContext& ctx, const ScriptCommand& cmd);    // "*"
void commandTextWindow(ViewerContext& ctx, const ScriptCommand& cmd);      // "w"
void commandEraseWindow(ViewerContext& ctx, const ScriptCommand& cmd);     // "e"
void commandGotoXY(ViewerContext& ctx, const ScriptCommand& cmd);          // "g"
void commandHome(ViewerContext& ctx, const ScriptCommand& cmd);            // "H"
void commandEraseEol(ViewerContext& ctx, const ScriptCommand& cmd);        // ">"
void commandTextAtExpanded(ViewerContext& ctx, const ScriptCommand& cmd);  // "@" with $DATE$, $TIME$
void commandTextExpanded(ViewerContext& ctx, const ScriptCommand& cmd);    // "T" with $DATE$, $TIME$

// Level 1.
void commandTextBlock(ViewerContext& ctx, const ScriptCommand& cmd);         // "T"
void commandTextBlockLine(ViewerContext& ctx, const ScriptCommand& cmd);     // "t"
void commandTextBlockEnd(ViewerContext& ctx, const ScriptCommand& cmd);      // "E"
void commandMouseRegion(ViewerContext& ctx, const ScriptCommand& cmd);       // "M"
void commandKillRegions(ViewerContext& ctx, const ScriptCommand& cmd);       // "K"
void commandButtonStyleWhole(ViewerContext& ctx, const ScriptCommand& cmd);  // "B", sizes kept whole
void commandButtonWithRegion(ViewerContext& ctx, const ScriptCommand& cmd);  // "U", a mouse button too

// Plain text outside command groups, to the text window.
void drawPlainText(ViewerContext& ctx, std::string_view run);

}  // namespace scenova
