// The reset of the drawing state before each file. It leaves the user fill pattern, the button
// style and the viewport alone.
#pragma once

#include "viewer/core/viewer_context.h"

namespace scenova {

void resetForFile(ViewerContext& ctx, const bgi::palettetype& startPalette);

}  // namespace scenova
