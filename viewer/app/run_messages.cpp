// The run's messages, one line each.
#include "viewer/app/run_messages.h"

#include <cstring>

#include "viewer/output/terminal_safe.h"

namespace scenova {

void reportNoMatch(std::ostream& errors, std::string_view mask) {
  errors << "scenova: no file matches " << terminalSafe(mask) << '\n';
}

void reportCannotOpen(std::ostream& errors, std::string_view path, int error) {
  // std::strerror turns the errno number into the C library's message text; only the path is
  // passed through terminalSafe.
  errors << "scenova: cannot open " << terminalSafe(path) << ": " << std::strerror(error) << '\n';
}

void reportLeftOut(std::ostream& errors, const std::string& directory, std::span<const DosSearch::LeftOut> leftOut) {
  // One line per left-out name. The path is the directory string joined directly to the name, so
  // any separator must already end `directory`.
  for (const DosSearch::LeftOut& twin : leftOut)
    errors << "scenova: left out " << terminalSafe(directory + twin.name) << ": the same name on DOS as "
           << terminalSafe(twin.keptName) << '\n';
}

void reportAnsiArt(std::ostream& errors, std::string_view foundName) {
  errors << terminalSafe(foundName) << ": ANSI art, not RIPscrip; --extended draws it\n";
}

void reportExtendedFiles(std::ostream& errors, int usingExtended, int drawn) {
  // A zero count writes nothing. With usingExtended 1 and drawn 3 the line reads "1 of 3 files
  // uses later commands; --extended draws them".
  if (usingExtended == 0) return;
  errors << usingExtended << " of " << drawn << (drawn == 1 ? " file " : " files ")
         << (usingExtended == 1 ? "uses" : "use") << " later commands; --extended draws them\n";
}

}  // namespace scenova
