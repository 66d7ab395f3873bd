// Strips ESC [?7h from one file of the working directory, writing it anew through STRIP.TMP.
#pragma once

#include <string>

#include "stripper/file_system.h"
#include "stripper/text_screen.h"

namespace tidyans {

// Shows "Scanning NAME" with a "." per block of 1,000 bytes read and a "!" per removal. A file that cannot be
// opened for update (missing, read-only, not an ordinary file) gets the " not in current directory..." line.
// The stripped file takes the name's place in one rename, after it has been written out and synced; until
// then the file is untouched. Throws FileOpFailure when a file operation fails, and lets BreakRequested pass.
void stripFile(const std::string& name, FileSystem& files, TextScreen& screen);

}  // namespace tidyans
