// --info: the SAUCE fields of every matching file on standard output, in place of the pictures.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "viewer/app/file_loop.h"

namespace scenova {

// The run's found files, mask by mask, with the file loop's messages on errors (a mask that
// matches nothing, a file that cannot be opened, the case twins left out). The summary counts as
// the file loop counts: every match.
RunSummary printCredits(const FoundFiles& found, std::ostream& out, std::ostream& errors);

}  // namespace scenova
