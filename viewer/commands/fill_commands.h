// Level-0 fills and polygons: flood fill, fill style, the user fill pattern, outlined and filled polygons.
#pragma once

#include "viewer/core/viewer_context.h"

namespace scenova {

void commandFloodFill(ViewerContext& ctx, const ScriptCommand& cmd);    // "F"
void commandFillStyle(ViewerContext& ctx, const ScriptCommand& cmd);    // "S"
void commandFillPattern(ViewerContext& ctx, const ScriptCommand& cmd);  // "s"
void commandPolygon(ViewerContext& ctx, const ScriptCommand& cmd);      // "P"
void commandFillPolygon(ViewerContext& ctx, const ScriptCommand& cmd);  // "p"

}  // namespace scenova
