// Scenova as a whole: the command line, the choice of display, the run and the summary line.
#pragma once

#include <ostream>

namespace scenova {

// Returns the exit status: 0; 1 when a --png run left a picture out (a mask that matched nothing, a
// file that could not be opened, a picture that could not be written), after all files are done;
// 2 when the command line is wrong or nothing can show the pictures.
int runScenova(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace scenova
