// Scenova's command line: the mask, the options and the usage text.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "viewer/command_line.h"
#include "viewer/program.h"

namespace {

scenova::Options parse(std::vector<const char*> args) {
  args.insert(args.begin(), "scenova");
  return scenova::parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, TheFirstArgumentThatIsNotAnOptionIsTheMask) {
  const struct {
    std::vector<const char*> args;
    const char* mask;  // nullptr: none
    const char* png;   // nullptr: none
    bool error;
  } cases[] = {
      {{}, nullptr, nullptr, false},
      {{"*.RIP"}, "*.RIP", nullptr, false},
      {{"A.RIP", "B.RIP"}, "A.RIP", nullptr, false},
      {{"--png", "out", "*.RIP"}, "*.RIP", "out", false},
      {{"*.RIP", "--png=out"}, "*.RIP", "out", false},
      {{"--", "-odd.rip"}, "-odd.rip", nullptr, false},
      {{"-"}, "-", nullptr, false},
      {{"--png"}, nullptr, nullptr, true},
      {{"--frobnicate", "*.RIP"}, "*.RIP", nullptr, true},
  };
  for (const auto& c : cases) {
    const scenova::Options o = parse(c.args);
    EXPECT_EQ(o.mask.value_or("<none>"), c.mask ? c.mask : "<none>");
    EXPECT_EQ(o.pngDirectory.value_or("<none>"), c.png ? c.png : "<none>");
    EXPECT_EQ(!o.error.empty(), c.error) << o.error;
  }
  EXPECT_TRUE(parse({"--help"}).help);
  EXPECT_TRUE(parse({"--version"}).version);
}

struct ProgramRun {
  int status;
  std::string out, err;
};
ProgramRun run(std::vector<const char*> args) {
  args.insert(args.begin(), "scenova");
  std::ostringstream out, err;
  const int status = scenova::runScenova(static_cast<int>(args.size()), args.data(), out, err);
  return {status, out.str(), err.str()};
}

TEST(CommandLine, WithoutAMaskTheUsageLines) {
  const ProgramRun r = run({});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "\nSCENOVA RIPscrip viewer, (c) 1993 the Scenova authors\n\nSCENOVA.EXE <filename>\n");
  EXPECT_EQ(r.err, "");
}

TEST(CommandLine, HelpVersionAndMistakes) {
  EXPECT_NE(run({"--help"}).out.find("--png DIR"), std::string::npos);
  EXPECT_EQ(run({"--version"}).out.rfind("scenova ", 0), 0u);
  const ProgramRun wrong = run({"--bogus", "*.RIP"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.out, "");
  EXPECT_NE(wrong.err.find("--bogus"), std::string::npos);
}

}  // namespace
