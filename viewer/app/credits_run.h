// --info: the SAUCE fields of every matching file on standard output, in place of the pictures.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "viewer/app/file_loop.h"

namespace scenova {

// The masks in the order given, the file loop's search and its messages on errors (a mask that
// matches nothing, a file that cannot be opened, the case twins left out). The summary counts as
// the file loop counts: every match.
RunSummary printCredits(std::span<const std::string> masks, std::ostream& out, std::ostream& errors);

}  // namespace scenova
