// The file walk: the file an argument names, or every ordinary file its mask matches, stripped in turn.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "stripper/byte_sink.h"
#include "stripper/dos_search.h"
#include "stripper/file_system.h"
#include "stripper/text_screen.h"

namespace tidyans {

// Strips each file the mask finds, in the folder the mask names (see DosSearch). False when it finds none
// (after "No Files Found. ") or when a file it found could not be stripped. The program's own STRIP.TMP is
// never taken as one of the files, and a path in `done` (the folder and name, lexically normal, of each file an
// earlier mask of the run took) is not taken again; each path taken is added to it.
bool walkFiles(std::string_view mask, DosSearch& search, FileSystem& files, TextScreen& screen, ByteSink& errors,
               std::set<std::string>& done);

}  // namespace tidyans
