// Strips ESC [?7h from one file of the working directory, writing it anew through a temporary file.
#pragma once

#include <string>

#include "stripper/byte_sink.h"
#include "stripper/file_system.h"
#include "stripper/text_screen.h"

namespace tidyans {

// Shows "Scanning NAME" with a "." per block of 1,000 bytes read and a "!" per removal. A file that cannot be
// opened for update (missing, read-only, not an ordinary file) gets the " not in current directory..." line on
// the screen and "tidyans: cannot open NAME: REASON" on `errors`.
// The stripped file is written to a temporary file of the same directory, created anew (STRIP.TMP, or
// STRIPnnn.TMP when that name is taken: an existing file is never replaced), and takes the name's place in one
// rename after it has been synced; until then the file is untouched. A file with nothing to remove is left as
// it was. The temporary file is removed on every way out. Throws FileOpFailure when a file operation fails,
// and lets BreakRequested pass.
void stripFile(const std::string& name, FileSystem& files, TextScreen& screen, ByteSink& errors);

}  // namespace tidyans
