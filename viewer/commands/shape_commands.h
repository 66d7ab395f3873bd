// Level-0 lines and shapes: line style, lines, rectangles, bars, circles, arcs, ellipses, pixels.
#pragma once

#include "viewer/core/viewer_context.h"

namespace scenova {

void commandLineStyle(ViewerContext& ctx, const ScriptCommand& cmd);    // "="
void commandLine(ViewerContext& ctx, const ScriptCommand& cmd);         // "L"
void commandRectangle(ViewerContext& ctx, const ScriptCommand& cmd);    // "R"
void commandBar(ViewerContext& ctx, const ScriptCommand& cmd);          // "B"
void commandCircle(ViewerContext& ctx, const ScriptCommand& cmd);       // "C"
void commandArc(ViewerContext& ctx, const ScriptCommand& cmd);          // "A"
void commandPieSlice(ViewerContext& ctx, const ScriptCommand& cmd);     // "I"
void commandEllipse(ViewerContext& ctx, const ScriptCommand& cmd);      // "O" and "V"
void commandSector(ViewerContext& ctx, const ScriptCommand& cmd);       // "i"
void commandFillEllipse(ViewerContext& ctx, const ScriptCommand& cmd);  // "o"
void commandPixel(ViewerContext& ctx, const ScriptCommand& cmd);        // "X"

}  // namespace scenova
