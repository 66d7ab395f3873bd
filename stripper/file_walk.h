// The file walk: every ordinary file the mask matches, stripped in turn.
#pragma once

#include <string_view>

#include "stripper/dos_search.h"
#include "stripper/file_system.h"
#include "stripper/text_screen.h"

namespace tidyans {

// Strips each file the mask finds; false (after "No Files Found. ") when it finds none. The program's own
// STRIP.TMP is never taken as one of the files, and a name equal to the first name found is not stripped again.
bool walkFiles(std::string_view mask, DosSearch& search, FileSystem& files, TextScreen& screen);

}  // namespace tidyans
