// Strips ESC [?7h from one file, writing it anew through a temporary file in its folder.
#pragma once

#include <string>

#include "stripper/byte_sink.h"
#include "stripper/file_system.h"
#include "stripper/text_screen.h"

namespace tidyans {

// Strips the file `name` of the folder `folder`, written as the user gave it ("" for the current folder, else
// ending in "/"); the file is shown as folder and name together.
// Shows "Scanning NAME" with a "." per block of 1,000 bytes read and a "!" per removal; a SAUCE record at the
// file's end, and its comments, are copied unchanged. A file that cannot be opened for update (missing,
// read-only, not an ordinary file) gets the " not in current directory..." line on the screen and
// "tidyans: cannot open NAME: REASON" on `errors`, and the result false.
// The stripped copy is written to a temporary file of the file's folder (see TempFile) and takes the file's
// place in one rename after it has been synced; until then the file is untouched. A file with nothing to
// remove is left as it was. A file with other hard links gets a line on `errors`: they keep the old bytes.
// Throws FileOpFailure (naming the file) when a file operation fails, and lets BreakRequested pass.
bool stripFile(const std::string& folder, const std::string& name, FileSystem& files, TextScreen& screen,
               ByteSink& errors);

}  // namespace tidyans
