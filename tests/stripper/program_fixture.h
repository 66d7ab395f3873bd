// Runs the whole program over a scratch directory, with a plain screen caught in a string.
#pragma once

#include <csignal>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stripper/dos_search.h"
#include "stripper/program.h"
#include "stripper/text_screen.h"
#include "stripper_test_support.h"

namespace tidyans::testing {

struct ProgramRun {
  int exitCode;
  std::string screen;
  std::string standardOutput;  // what goes there besides the screen: the runtime error report
  std::string standardError;
};

// The program run with `arguments` (after its name); `files` defaults to the real file layer of the directory.
inline ProgramRun runWith(const ScratchDirectory& directory, const std::vector<std::string>& arguments,
                          FileSystem* files = nullptr, const volatile std::sig_atomic_t* breakFlag = nullptr,
                          ScreenMode mode = ScreenMode::Plain) {
  static const volatile std::sig_atomic_t kNoBreak = 0;
  std::vector<const char*> argv{"tidyans"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  StringSink screenSink;
  StringSink outputSink;
  StringSink errorSink;
  PosixFileSystem realFiles(directory.path());
  DosSearch search(directory.path());
  int code = 0;
  {
    TextScreen screen(mode, screenSink, breakFlag ? *breakFlag : kNoBreak);
    const ProgramParts parts{screen, outputSink, errorSink, search, files ? *files : realFiles};
    code = runProgram(parseCommandLine(static_cast<int>(argv.size()), argv.data()), parts);
  }
  return ProgramRun{code, screenSink.text, outputSink.text, errorSink.text};
}

// The program run with one argument.
inline ProgramRun runIn(const ScratchDirectory& directory, const std::string& argument, FileSystem* files = nullptr,
                        const volatile std::sig_atomic_t* breakFlag = nullptr, ScreenMode mode = ScreenMode::Plain) {
  return runWith(directory, {argument}, files, breakFlag, mode);
}

// One file, ART.ANS, holding `content`, run through the program: its progress `marks` on the screen,
// `expected` left in it and no other file beside it.
inline void expectArtStripped(const std::string& content, const std::string& marks, const std::string& expected) {
  ScratchDirectory directory;
  directory.writeFile("ART.ANS", content);
  const auto run = runIn(directory, "ART.ANS");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.screen, "Searching.... \nScanning ART.ANS" + marks + "\n");
  EXPECT_EQ(directory.readFile("ART.ANS"), expected);
  EXPECT_EQ(directory.entries(), std::vector<std::string>{"ART.ANS"});
}

}  // namespace tidyans::testing
