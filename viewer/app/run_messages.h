// The lines the run writes on standard error about its masks and files. Every name in them is
// made safe for a terminal first: a file name may hold any byte but '/' and NUL.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "viewer/dos/dos_search.h"

namespace scenova {

void reportNoMatch(std::ostream& errors, std::string_view mask);
// error: the errno of the failed open.
void reportCannotOpen(std::ostream& errors, std::string_view path, int error);
// The names a mask's search left out, as case twins of names it kept.
void reportLeftOut(std::ostream& errors, const std::string& directory, std::span<const DosSearch::LeftOut> leftOut);
// The default mode's line for a file that looks like ANSI art.
void reportAnsiArt(std::ostream& errors, std::string_view foundName);
// The default mode's closing line: how many of the files drawn used commands that only --extended
// draws. Nothing when none did.
void reportExtendedFiles(std::ostream& errors, int usingExtended, int drawn);

}  // namespace scenova
