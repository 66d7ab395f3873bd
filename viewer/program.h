// Scenova as a whole: the command line, the choice of display, the run and the summary line.
#pragma once

#include <ostream>

namespace scenova {

// Returns the exit status: 0 when every picture was shown or written (Esc ends a run early without
// failing it); 1 when a picture is missing: a mask that matched nothing, a file that could not be
// opened, an output that could not be written (after all files are done), in every mode; 2 when the
// command line is wrong or nothing can show the pictures.
int runScenova(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace scenova
