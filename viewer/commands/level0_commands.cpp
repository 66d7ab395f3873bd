// The level-0 command table.
#include "viewer/commands/level0_commands.h"

namespace scenova {

// Placeholder: no level-0 handler yet.
CommandHandler level0Handler(int /*letter*/) { return nullptr; }

}  // namespace scenova
