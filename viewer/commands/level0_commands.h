// The level-0 command table: lines, shapes, fills, text, colours, styles, palette and viewport.
#pragma once

#include "viewer/core/viewer_context.h"

namespace scenova {

// The handler for a level-0 letter, or nullptr when the table has none.
CommandHandler level0Handler(int letter);

}  // namespace scenova
