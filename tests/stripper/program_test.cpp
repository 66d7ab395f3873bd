// The main routine: command line, usage and help texts to the space, and the terminal screen's set-up.
#include <gtest/gtest.h>

#include "program_fixture.h"
#include "stripper/command_line.h"
#include "stripper/logo.h"

namespace tidyans {
namespace {

using testing::runIn;
using testing::ScratchDirectory;

const std::string kUsage =
    "No Search Path Specified. \n"
    "\n"
    "Usage  - TIDYANS <filemask>  \n"
    "         TIDYANS ? \n"
    "\n";

const std::string kHelp =
    "TIDYANS - This utility will strip that annoying [?7h ansi \n"
    "         code that later versions of THEDRAW(c) likes to stick \n"
    "         in there. \n"
    "\n"
    "Usage  - TIDYANS <filemask> \n"
    "\n"
    "         where <filemask> is the search prerequisite, which \n"
    "         allows all ambiguous wildcards (ex. *.*).  \n"
    "\n"
    "Note   - a '!' during scanning denotes a finding and removing of \n"
    "         the [?7h ansi code. \n"
    "\n"
    "\n";

TEST(Program, CommandLineIsJudgedByItsFirstWord) {
  ScratchDirectory directory;
  struct Case {
    const char* line;
    int exitCode;
    std::string screen;
  };
  const std::string noFiles = "Searching.... \nNo Files Found. \n";
  for (const Case& c :
       {Case{"", 1, kUsage}, Case{" \t ", 1, kUsage}, Case{"?", 1, kHelp}, Case{"  ? more words", 1, kHelp},
        Case{"??", 1, noFiles}, Case{"?.ANS", 1, noFiles}, Case{"*.ANS?", 1, noFiles}}) {
    const auto run = runIn(directory, c.line);
    EXPECT_EQ(run.exitCode, c.exitCode) << '"' << c.line << '"';
    EXPECT_EQ(run.screen, c.screen) << '"' << c.line << '"';
    EXPECT_EQ(run.standardOutput, "");
  }
}

// firstWord skips leading bytes up to and including space, such as 0x01. It ends the word at a
// space or tab, and keeps 0x7F and high bytes such as 0xB0. A 300-byte word is cut to 255 bytes,
// and a line with no word yields nullopt.
TEST(Program, FirstWordStopsAtSpaceAndControlCharactersAndIsCutAt255) {
  EXPECT_EQ(firstWord("  *.ANS  extra"), "*.ANS");
  EXPECT_EQ(firstWord("\x01\x7f\xb0x"), "\x7f\xb0x");
  EXPECT_EQ(firstWord("a\tb"), "a");
  EXPECT_EQ(firstWord(std::string(300, 'Z'))->size(), 255u);
  EXPECT_EQ(firstWord(" "), std::nullopt);
}

// parseCommandLine keeps each argument's first word as a mask, in the order given. Empty and blank
// arguments add no mask, and "-" and "?" count as masks. -h or --help sets help even after a mask,
// and --version sets version. The first unknown option is the one named in the error. After "--",
// every argument is a mask, even one that looks like an option.
TEST(Program, EveryArgumentIsAMaskAndOptionsAreThoseOfScenova) {
  struct Case {
    std::vector<const char*> arguments;
    std::vector<std::string> masks;
    bool help;
    bool version;
    std::string error;
  };
  const std::vector<Case> cases{
      {{}, {}, false, false, ""},
      {{"*.ANS"}, {"*.ANS"}, false, false, ""},
      {{"*.ANS extra"}, {"*.ANS"}, false, false, ""},
      {{"B.ANS", "A.ANS", "*.TXT"}, {"B.ANS", "A.ANS", "*.TXT"}, false, false, ""},
      {{"", " ", "A.ANS"}, {"A.ANS"}, false, false, ""},
      {{"-", "?"}, {"-", "?"}, false, false, ""},
      {{"--help"}, {}, true, false, ""},
      {{"*.ANS", "-h"}, {"*.ANS"}, true, false, ""},
      {{"--version"}, {}, false, true, ""},
      {{"-x", "--bad"}, {}, false, false, "unknown option -x"},
      {{"--", "-h", "--version"}, {"-h", "--version"}, false, false, ""},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv{"tidyans"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const CommandLine line = parseCommandLine(static_cast<int>(argv.size()), argv.data());
    // Labels a failure with the first argument, or "(none)" when the case has no arguments.
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front());
    EXPECT_EQ(line.masks, c.masks);
    EXPECT_EQ(line.help, c.help);
    EXPECT_EQ(line.version, c.version);
    EXPECT_EQ(line.error, c.error);
  }
}

TEST(Program, AnArgumentWithoutWildcardsNamesAFileWholeAndAMaskKeepsItsFolder) {
  struct Case {
    const char* argument;
    std::optional<std::string> target;
  };
  for (const Case& c :
       {Case{"MY ART.ANS", "MY ART.ANS"}, Case{"other/ACID1.ANS", "other/ACID1.ANS"}, Case{" lead.ANS", " lead.ANS"},
        Case{"*.ANS extra", "*.ANS"}, Case{"MY ART/*.ANS extra", "MY ART/*.ANS"}, Case{"a*b/NAME", "a*b/NAME"},
        Case{"art/ ?.ANS", "art/?.ANS"}, Case{"  ? more words", "?"}, Case{" \t ", std::nullopt},
        Case{"", std::nullopt}}) {
    EXPECT_EQ(targetOf(c.argument), c.target) << '"' << c.argument << '"';
  }
  // A 300-byte plain name keeps all its bytes, but once it ends in "*" it is a first word and is
  // cut to 255.
  EXPECT_EQ(targetOf(std::string(300, 'Z'))->size(), 300u);
  EXPECT_EQ(targetOf(std::string(300, 'Z') + "*")->size(), 255u);
}

// Options are answered before any screen output, even in terminal mode. Help and version go to
// standard output with exit 0, including "-h" given next to a mask. An unknown option goes to
// standard error with exit 1.
TEST(Program, OptionsAreAnsweredWithoutTheScreen) {
  ScratchDirectory directory;
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string standardOutput;
    std::string standardError;
  };
  for (const Case& c : {Case{{"--help"}, 0, helpText(), ""}, Case{{"-h", "*.ANS"}, 0, helpText(), ""},
                        Case{{"--version"}, 0, "tidyans 0.1.0\n", ""},
                        Case{{"*.ANS", "--png"}, 1, "", "tidyans: unknown option --png (see tidyans --help)\n"}}) {
    const auto run = testing::runWith(directory, c.arguments, nullptr, nullptr, ScreenMode::Terminal);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.front();
    EXPECT_EQ(run.screen, "") << c.arguments.front();
    EXPECT_EQ(run.standardOutput, c.standardOutput) << c.arguments.front();
    EXPECT_EQ(run.standardError, c.standardError) << c.arguments.front();
  }
  // helpText is the option help, which differs from the screen's kHelp text.
  EXPECT_EQ(helpText().substr(0, 22), "Usage: tidyans MASK...");
}

// In terminal mode the screen first resets attributes, homes the cursor and clears. It then draws
// the logo at 80 columns, moves to row 4, and writes two line ends, so the usage text starts on
// row six.
TEST(Program, TerminalScreenIsClearedGetsTheLogoAndTextsFromRowSix) {
  ScratchDirectory directory;
  const auto run = runIn(directory, "", nullptr, nullptr, ScreenMode::Terminal);
  const std::string expected =
      std::string("\x1b[0m\x1b[H\x1b[2J") + logoForTerminal(logoCells(), 80) + "\x1b[4;1H\n\n" + kUsage;
  EXPECT_EQ(run.screen, expected);
}

// Each cell is a character byte followed by an attribute byte. The test requires a printable
// character, a clear blink bit, and a foreground colour (low three bits) that differs from the
// background (bits 4 to 6). Fewer than three quarters of the cells may be blank.
TEST(Logo, FillsThreeRowsOfEightyColouredCells) {
  const LogoCells& cells = logoCells();
  int blank = 0;
  for (int cell = 0; cell < kLogoRows * kLogoColumns; ++cell) {
    const uint8_t character = cells[2 * cell];
    const uint8_t attribute = cells[2 * cell + 1];
    EXPECT_GE(character, 0x20) << cell;
    EXPECT_EQ(attribute & 0x80, 0) << cell;                // no blinking
    EXPECT_NE(attribute >> 4 & 7, attribute & 7) << cell;  // never unreadable
    if (character == ' ') ++blank;
  }
  EXPECT_LT(blank, kLogoRows * kLogoColumns * 3 / 4);
}

// Each logo row is placed with a cursor move to column 1. So the output starts at row 1, the
// 80-wide form reaches row 3, and the output ends by resetting attributes. A narrower width drops
// cells, so the text is shorter.
TEST(Logo, TerminalFormIsCutAtTheTerminalsWidth) {
  const std::string narrow = logoForTerminal(logoCells(), 40);
  const std::string wide = logoForTerminal(logoCells(), 80);
  EXPECT_LT(narrow.size(), wide.size());
  EXPECT_EQ(narrow.substr(0, 6), "\x1b[1;1H");
  EXPECT_NE(wide.find("\x1b[3;1H"), std::string::npos);
  EXPECT_EQ(wide.substr(wide.size() - 4), "\x1b[0m");
}

// Block and box-drawing characters and accented letters map to their Unicode forms. 0xFF becomes a
// no-break space, and a control byte such as 0x07 becomes a space.
TEST(Logo, CodePage437BecomesUtf8) {
  EXPECT_EQ(cp437ToUtf8('A'), "A");
  EXPECT_EQ(cp437ToUtf8(0xDB), "\u2588");
  EXPECT_EQ(cp437ToUtf8(0xDC), "\u2584");
  EXPECT_EQ(cp437ToUtf8(0xDF), "\u2580");
  EXPECT_EQ(cp437ToUtf8(0xBA), "\u2551");
  EXPECT_EQ(cp437ToUtf8(0x82), "\u00e9");
  EXPECT_EQ(cp437ToUtf8(0xFF), "\u00a0");
  EXPECT_EQ(cp437ToUtf8(0x07), " ");
}

}  // namespace
}  // namespace tidyans
