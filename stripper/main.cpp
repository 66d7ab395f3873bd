// Tidyans: strips ESC [?7h from the files the masks match, in the current directory.
#include <unistd.h>

#include "stripper/byte_sink.h"
#include "stripper/command_line.h"
#include "stripper/console.h"
#include "stripper/dos_search.h"
#include "stripper/posix_file_system.h"
#include "stripper/program.h"
#include "stripper/text_screen.h"

int main(int argc, char** argv) {
  using namespace tidyans;
  installSignalHandlers();
  // The screen is the terminal on standard output; without one the texts go there as plain lines.
  const bool terminal = ::isatty(STDOUT_FILENO) == 1;
  DescriptorSink standardOutput(STDOUT_FILENO, terminal);
  DescriptorSink standardError(STDERR_FILENO, false);
  const QuietBreakEcho quietEcho(terminal ? STDOUT_FILENO : -1);
  TextScreen screen(terminal ? ScreenMode::Terminal : ScreenMode::Plain, standardOutput, breakFlag(),
                    terminal ? terminalColumns(STDOUT_FILENO) : 80);
  DosSearch search;
  PosixFileSystem files;
  const ProgramParts parts{screen, standardOutput, standardError, search, files};
  return runProgram(parseCommandLine(argc, argv), parts);
}
