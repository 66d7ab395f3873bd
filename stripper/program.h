// The main routine: screen set-up, the command line, the usage and help texts, and the ending of the run.
#pragma once

#include "stripper/command_line.h"

#include "stripper/byte_sink.h"
#include "stripper/dos_search.h"
#include "stripper/file_system.h"
#include "stripper/text_screen.h"

namespace tidyans {

struct ProgramParts {
  TextScreen& screen;
  ByteSink& standardOutput;  // gets the runtime error report, and the --help and --version texts
  ByteSink& standardError;   // gets the reason for each file not stripped, and a line for a faulty option
  DosSearch& search;
  FileSystem& files;
};

// Runs the program over its command line; returns the exit code: 0 (also after --help and --version),
// 1 (usage, help, a mask that finds no file, a file that could not be opened, an unknown option), the DOS
// error number of a failed file operation, or 255 after Ctrl-Break.
int runProgram(const CommandLine& commandLine, ProgramParts parts);

}  // namespace tidyans
