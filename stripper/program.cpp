// The main routine: screen set-up, the command line, the usage and help texts, and the ending of the run.
#include "stripper/program.h"

#include <span>

#include "stripper/command_line.h"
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

int runCommand(std::string_view commandLine, ProgramParts& parts) {
    TextScreen& screen = parts.screen;
    screen.clear();
    screen.drawLogo(logoCells());
    screen.moveCursorToRow(kCursorRow);
    // The first text stands two rows below the cursor; on a plain output the texts start at once.
    if (screen.isTerminal()) {
        screen.lineEnd();
        screen.lineEnd();
    }
    const std::optional<std::string> word = firstWord(commandLine);
    if (!word) {
        writeLines(screen, kUsageText);
        return kExitNothingDone;
    }
    if (*word == "?") {
        writeLines(screen, kHelpText);
        return kExitNothingDone;
    }
    screen.write(kSearching);
    screen.lineEnd();
    return walkFiles(*word, parts.search, parts.files, screen) ? kExitDone : kExitNothingDone;
}

}  // namespace

int runProgram(std::string_view commandLine, ProgramParts parts) {
    try {
        const int code = runCommand(commandLine, parts);
        parts.screen.flush();
        return code;
    } catch (const BreakRequested&) {
        return kExitBreak;
    } catch (const FileOpFailure& failure) {
        parts.screen.settle();
        parts.standardOutput.put(runtimeErrorLine(failure.number, placeOf(failure.op)) + "\n");
        return failure.number;
    }
}

}  // namespace tidyans
