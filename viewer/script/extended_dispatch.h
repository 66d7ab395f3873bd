// The extended mode's dispatch table, and the default one that counts what only the extended
// mode would draw.
#pragma once

#include "viewer/script/dispatch.h"

namespace scenova {

// The default table with the extended letters added, and plain text to the text window.
const DispatchTable& extendedDispatch();

// The default table, draws the same; commands only the extended mode draws are counted in
// ViewerContext::extended.usage for the line on standard error.
const DispatchTable& reportingDispatch();

}  // namespace scenova
