// The main routine: screen set-up, the command line, the usage and help texts, and the ending of the run.
#pragma once

#include <string_view>

#include "stripper/byte_sink.h"
#include "stripper/dos_search.h"
#include "stripper/file_system.h"
#include "stripper/text_screen.h"

namespace tidyans {

struct ProgramParts {
    TextScreen& screen;
    ByteSink& standardOutput;  // gets the runtime error report
    DosSearch& search;
    FileSystem& files;
};

// Runs the program over its command line; returns the exit code: 0, 1 (usage, help, no file found),
// the DOS error number of a failed file operation, or 255 after Ctrl-Break.
int runProgram(std::string_view commandLine, ProgramParts parts);

}  // namespace tidyans
