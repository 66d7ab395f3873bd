// The file walk: every ordinary file a mask matches, stripped in turn.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "stripper/byte_sink.h"
#include "stripper/dos_search.h"
#include "stripper/file_system.h"
#include "stripper/text_screen.h"

namespace tidyans {

// Strips each file the mask finds; false (after "No Files Found. ") when it finds none. The program's own
// STRIP.TMP is never taken as one of the files, and a name in `done` (the bare names an earlier mask of the run
// took) is not taken again; each name taken is added to it.
bool walkFiles(std::string_view mask, DosSearch& search, FileSystem& files, TextScreen& screen, ByteSink& errors,
               std::set<std::string>& done);

}  // namespace tidyans
