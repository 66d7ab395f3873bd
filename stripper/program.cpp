// The main routine: screen set-up, the command line, the usage and help texts, and the ending of the run.
#include "stripper/program.h"

#include <set>
#include <span>

#include "stripper/dos_error.h"
#include "stripper/file_walk.h"
#include "stripper/logo.h"
#include "stripper/texts.h"

namespace tidyans {
namespace {

constexpr int kExitDone = 0;
constexpr int kExitNothingDone = 1;
constexpr int kExitBreak = 255;
constexpr int kCursorRow = 4;

void writeLines(TextScreen& screen, std::span<const std::string_view> lines) {
  for (const std::string_view line : lines) {
    screen.write(line);
    screen.lineEnd();
  }
}

int runCommand(const CommandLine& commandLine, ProgramParts& parts) {
  TextScreen& screen = parts.screen;
  screen.clear();
  screen.drawLogo(logoCells());
  screen.moveCursorToRow(kCursorRow);
  // The first text stands two rows below the cursor; on a plain output the texts start at once.
  if (screen.isTerminal()) {
    screen.lineEnd();
    screen.lineEnd();
  }
  const std::vector<std::string>& masks = commandLine.masks;
  if (masks.empty()) {
    writeLines(screen, kUsageText);
    return kExitNothingDone;
  }
  if (masks.front() == "?") {
    writeLines(screen, kHelpText);
    return kExitNothingDone;
  }
  screen.write(kSearching);
  screen.lineEnd();
  std::set<std::string> done;
  // A mask that finds nothing, or a file that is not stripped, makes the run's exit status 1.
  bool everythingDone = true;
  for (const std::string& mask : masks) {
    if (!walkFiles(mask, parts.search, parts.files, screen, parts.standardError, done)) everythingDone = false;
  }
  return everythingDone ? kExitDone : kExitNothingDone;
}

// --help, --version and a faulty option: answered without the screen.
std::optional<int> runOption(const CommandLine& commandLine, ProgramParts& parts) {
  if (!commandLine.error.empty()) {
    parts.standardError.put("tidyans: " + shownName(commandLine.error) + " (see tidyans --help)\n");
    return kExitNothingDone;
  }
  if (commandLine.help) {
    parts.standardOutput.put(helpText());
    return kExitDone;
  }
  if (commandLine.version) {
    parts.standardOutput.put(versionText());
    return kExitDone;
  }
  return std::nullopt;
}

}  // namespace

int runProgram(const CommandLine& commandLine, ProgramParts parts) {
  if (const std::optional<int> code = runOption(commandLine, parts)) return *code;
  try {
    const int code = runCommand(commandLine, parts);
    parts.screen.flush();
    return code;
  } catch (const BreakRequested&) {
    return kExitBreak;
  } catch (const FileOpFailure& failure) {
    parts.screen.settle();
    parts.standardOutput.put(runtimeErrorLine(failure.number, placeOf(failure.op)) + "\n");
    parts.standardError.put(failureReasonLine(failure));
    return failure.number;
  }
}

}  // namespace tidyans
