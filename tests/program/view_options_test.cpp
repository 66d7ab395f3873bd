// The watching and sharing options: values, ranges, their two spellings, and what cannot go together.
#include <gtest/gtest.h>

#include <vector>

#include "viewer/view_options.h"

namespace {

using scenova::TermMode;
using scenova::ViewOptions;

// Outcome of feeding arguments to parseViewOption: the options set, the first error message and
// how many arguments were taken.
struct Parsed {
  ViewOptions options;
  std::string error;
  int taken = 0;  // arguments used
};

// Calls parseViewOption once per option with i pointing at it. The parser can move i onto a value
// it takes, and ++i then steps past it. The loop stops at the first error or at the first argument
// the parser declines by returning false.
Parsed parse(std::vector<const char*> args) {
  args.insert(args.begin(), "scenova");
  Parsed p;
  int i = 1;
  while (i < static_cast<int>(args.size()) && p.error.empty()) {
    if (!scenova::parseViewOption(static_cast<int>(args.size()), args.data(), &i, &p.options, &p.error)) break;
    ++i;
  }
  // i starts at 1, just past the program name, so i - 1 is the count taken. For example {"--baud",
  // "2400"} ends with i at 3 and taken at 2.
  p.taken = i - 1;
  return p;
}

TEST(ViewOptions, ValuesInBothSpellings) {
  // All eight arguments are taken. --baud and --gif take the next argument as their value, --scale
  // takes its value after '=', and --aspect, --fullscreen and --info are bare flags.
  const Parsed p = parse({"--baud", "2400", "--scale=3", "--aspect", "--gif", "out", "--fullscreen", "--info"});
  EXPECT_EQ(p.error, "");
  EXPECT_EQ(p.taken, 8);
  EXPECT_EQ(p.options.baud, 2400);
  EXPECT_EQ(p.options.scale, 3);
  EXPECT_TRUE(p.options.aspect);
  EXPECT_EQ(p.options.gifDirectory, "out");
  EXPECT_TRUE(p.options.fullscreen);
  EXPECT_TRUE(p.options.info);
  EXPECT_EQ(parse({"--baud=115200"}).options.baud, 115200);
  // Everything after the '=' is the value, blank included.
  EXPECT_EQ(parse({"--gif=a b"}).options.gifDirectory, "a b");
}

TEST(ViewOptions, TerminalModes) {
  // Without --term the mode is off, and a bare --term picks the automatic mode; a mode name it
  // does not know is an error.
  EXPECT_EQ(parse({}).options.term, TermMode::kOff);
  EXPECT_EQ(parse({"--term"}).options.term, TermMode::kAuto);
  EXPECT_EQ(parse({"--term=sixel"}).options.term, TermMode::kSixel);
  EXPECT_EQ(parse({"--term=blocks"}).options.term, TermMode::kBlocks);
  EXPECT_NE(parse({"--term=kitty"}).error, "");
}

TEST(ViewOptions, BadValuesAreRefused) {
  // The refused values mark the ranges. Baud rates below 300 or above 115200 are refused, as are
  // trailing text and a minus sign. Scale 0 and 9 are refused, as is a fraction. --baud and --gif
  // refuse a value that is missing or empty.
  for (const auto& args : std::vector<std::vector<const char*>>{{"--baud", "299"},
                                                                {"--baud", "115201"},
                                                                {"--baud", "9600x"},
                                                                {"--baud"},
                                                                {"--baud="},
                                                                {"--baud", "-300"},
                                                                {"--scale", "0"},
                                                                {"--scale", "9"},
                                                                {"--scale=2.5"},
                                                                {"--gif"},
                                                                {"--gif="}})
    EXPECT_NE(parse(args).error, "") << args[0];
}

// Anything the parser does not know is left untaken, so the caller can handle it: --png, a longer
// name that starts with "--baud", and a mask.
TEST(ViewOptions, OthersAreLeftToTheCaller) {
  EXPECT_EQ(parse({"--png", "dir"}).taken, 0);
  EXPECT_EQ(parse({"--bauds"}).taken, 0);
  EXPECT_EQ(parse({"*.RIP"}).taken, 0);
}

// The second argument of viewOptionConflict says whether --png is given. info and term clash with
// it while gif does not, and fullscreen together with gif is refused even without it.
TEST(ViewOptions, Conflicts) {
  ViewOptions info;
  info.info = true;
  EXPECT_EQ(scenova::viewOptionConflict(info, false), "");
  EXPECT_NE(scenova::viewOptionConflict(info, true), "");
  ViewOptions term;
  term.term = TermMode::kAuto;
  EXPECT_EQ(scenova::viewOptionConflict(term, false), "");
  EXPECT_NE(scenova::viewOptionConflict(term, true), "");
  ViewOptions both;
  both.gifDirectory = "g";
  EXPECT_EQ(scenova::viewOptionConflict(both, true), "");  // --png and --gif in one run
  both.fullscreen = true;
  EXPECT_NE(scenova::viewOptionConflict(both, false), "");
}

}  // namespace
