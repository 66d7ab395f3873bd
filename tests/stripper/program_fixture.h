// Runs the whole program over a scratch directory, with a plain screen caught in a string.
#pragma once

#include <csignal>
#include <string>

#include "stripper/dos_search.h"
#include "stripper/program.h"
#include "stripper/text_screen.h"
#include "stripper_test_support.h"

namespace tidyans::testing {

struct ProgramRun {
    int exitCode;
    std::string screen;
    std::string standardOutput;  // what goes there besides the screen: the runtime error report
};

// `files` defaults to the real file layer of the directory.
inline ProgramRun runIn(const ScratchDirectory& directory, const std::string& commandLine,
                        FileSystem* files = nullptr, const volatile std::sig_atomic_t* breakFlag = nullptr,
                        ScreenMode mode = ScreenMode::Plain) {
    static const volatile std::sig_atomic_t kNoBreak = 0;
    StringSink screenSink;
    StringSink outputSink;
    PosixFileSystem realFiles(directory.path());
    DosSearch search(directory.path());
    int code = 0;
    {
        TextScreen screen(mode, screenSink, breakFlag ? *breakFlag : kNoBreak);
        code = runProgram(commandLine, ProgramParts{screen, outputSink, search, files ? *files : realFiles});
    }
    return ProgramRun{code, screenSink.text, outputSink.text};
}

}  // namespace tidyans::testing
