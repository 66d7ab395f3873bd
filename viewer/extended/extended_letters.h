// The letters the extended mode adds to the default command set, level by level.
#pragma once

#include <cstdint>

#include "viewer/core/viewer_context.h"

namespace scenova {

// The extended mode's own handler for a level and letter, or nullptr where the default
// table's stands (or none).
CommandHandler extendedHandler(uint32_t level, int letter);

// Whether the default mode leaves out something the extended mode would draw for this command
// (not so for #, M and K, which draw nothing in either mode).
bool drawnOnlyWhenExtended(uint32_t level, int letter);

}  // namespace scenova
