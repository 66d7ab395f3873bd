// Scenova's command line and its runs: the masks, the options, the usage text, the exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/viewer_temp_dir.h"
#include "viewer/command_line.h"
#include "viewer/program.h"

namespace {

// Puts a program name in front as argv[0], so each case lists only what follows it; the vector is
// taken by value, so the insert leaves the caller's list as it was.
scenova::Options parse(std::vector<const char*> args) {
  args.insert(args.begin(), "scenova");
  return scenova::parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, EveryArgumentThatIsNotAnOptionIsAMask) {
  using Masks = std::vector<std::string>;
  // Each row holds the arguments, the masks expected in their given order, the --png directory
  // (nullptr for none) and whether parsing must report an error.
  const struct {
    std::vector<const char*> args;
    Masks masks;
    const char* png;  // nullptr: none
    bool error;
  } cases[] = {
      {{}, {}, nullptr, false},
      {{"*.RIP"}, {"*.RIP"}, nullptr, false},
      {{"B.RIP", "A.RIP", "*.TXT"}, {"B.RIP", "A.RIP", "*.TXT"}, nullptr, false},
      {{"--png", "out", "*.RIP"}, {"*.RIP"}, "out", false},
      {{"A.RIP", "--png=out", "B.RIP"}, {"A.RIP", "B.RIP"}, "out", false},
      {{"--", "-odd.rip", "--png"}, {"-odd.rip", "--png"}, nullptr, false},
      {{"-"}, {"-"}, nullptr, false},
      {{"--png"}, {}, nullptr, true},
      {{"--frobnicate", "*.RIP"}, {"*.RIP"}, nullptr, true},
  };
  // The rows show these rules. The order of masks is kept. --png takes its value either from the
  // next argument or after '='. After "--", arguments that start with a dash, even "--png", are
  // masks. A lone "-" is a mask. --png with no value is an error. An unknown option is an error,
  // yet the mask after it is still collected.
  for (const auto& c : cases) {
    const scenova::Options o = parse(c.args);
    EXPECT_EQ(o.masks, c.masks);
    EXPECT_EQ(o.pngDirectory.value_or("<none>"), c.png ? c.png : "<none>");
    // An error is any non-empty message; it is streamed out so a failing row shows what the parser
    // said.
    EXPECT_EQ(!o.error.empty(), c.error) << o.error;
  }
  // Extended and verbose are also checked false when not given, which pins down that both start
  // off.
  EXPECT_TRUE(parse({"--help"}).help);
  EXPECT_TRUE(parse({"--extended", "*.RIP"}).extended);
  EXPECT_FALSE(parse({"*.RIP"}).extended);
  EXPECT_TRUE(parse({"--verbose", "*.RIP"}).verbose);
  EXPECT_FALSE(parse({"*.RIP"}).verbose);
  EXPECT_TRUE(parse({"--version"}).version);
}

struct ProgramRun {
  int status;
  std::string out, err;
};
// Runs the whole program with string streams in place of standard output and error, and hands back
// the exit status and the text each stream received.
ProgramRun run(std::vector<const char*> args) {
  args.insert(args.begin(), "scenova");
  std::ostringstream out, err;
  const int status = scenova::runScenova(static_cast<int>(args.size()), args.data(), out, err);
  return {status, out.str(), err.str()};
}

// With no argument, the run is not a mistake: status 0, only the usage lines on standard output,
// and nothing on standard error.
TEST(CommandLine, WithoutAMaskTheUsageLines) {
  const ProgramRun r = run({});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "\nSCENOVA RIPscrip viewer, (c) 1993 the Scenova authors\n\nSCENOVA.EXE <filename>\n");
  EXPECT_EQ(r.err, "");
}

TEST(CommandLine, HelpVersionAndMistakes) {
  EXPECT_NE(run({"--help"}).out.find("--png DIR"), std::string::npos);
  EXPECT_NE(run({"--help"}).out.find("--extended"), std::string::npos);
  EXPECT_NE(run({"--help"}).out.find("--verbose"), std::string::npos);
  // rfind from position 0 can only match at the start, so this checks that the version text begins
  // with "scenova ".
  EXPECT_EQ(run({"--version"}).out.rfind("scenova ", 0), 0u);
  // An unknown option ends with status 2, leaves standard output empty and names the option on
  // standard error.
  const ProgramRun wrong = run({"--bogus", "*.RIP"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.out, "");
  EXPECT_NE(wrong.err.find("--bogus"), std::string::npos);
}

// --png runs end to end in the program: the exit status, the summary line and the messages.
TEST(CommandLine, PngRunsStatusesAndMessages) {
  testing_support::TempDir dir;
  const std::string d = dir.dir(), out = d + "out/";
  // Every file gets the same content, so the rows differ only in which files the masks find and
  // how the pictures are named.
  for (const char* name : {"A.RIP", "B.RIP", "X.RIP", "X.TXT"}) dir.write(name, "!|c0F|L0A0AHH9F\n");
  // Across the rows, a picture is named by the file's stem alone unless two found files share a
  // stem; then the whole name gets ".png" added (X.RIP.png, X.TXT.png). A mask that finds nothing,
  // or a picture that cannot be written, gives status 1 and a message while the other files are
  // still handled and counted in the summary.
  const struct {
    std::vector<std::string> masks;
    bool pictureDirInTheWay;  // out/A.png is a directory: A's picture cannot be written
    int status;
    const char* summary;
    std::string err;
    std::vector<std::string> pictures;
  } cases[] = {
      {{d + "A.RIP"}, false, 0, "1 file(s) found\n", "", {"A.png"}},
      {{d + "B.RIP", d + "A.RIP"}, false, 0, "2 file(s) found\n", "", {"A.png", "B.png"}},
      {{d + "*.RIP", d + "X.TXT"}, false, 0, "4 file(s) found\n", "", {"A.png", "B.png", "X.RIP.png", "X.TXT.png"}},
      {{d + "X.*"}, false, 0, "2 file(s) found\n", "", {"X.RIP.png", "X.TXT.png"}},
      {{d + "*.NO"}, false, 1, "0 file(s) found\n", "scenova: no file matches " + d + "*.NO\n", {}},
      {{d + "*.NO", d + "B.RIP"}, false, 1, "1 file(s) found\n", "scenova: no file matches " + d + "*.NO\n", {"B.png"}},
      {{d + "A.RIP", d + "B.RIP"},
       true,
       1,
       "2 file(s) found\n",
       "scenova: cannot write " + out + "A.png: Is a directory\n",
       {"A.png", "B.png"}},
  };
  for (const auto& c : cases) {
    // Starts each row without the output folder, so pictures left by the row before cannot be
    // counted.
    std::filesystem::remove_all(out);
    // create_directories also makes out/ itself, so in this row the run finds out/A.png already
    // there as a directory.
    if (c.pictureDirInTheWay) std::filesystem::create_directories(out + "A.png");
    // The c_str pointers stay valid because out and the row's masks outlive the run.
    std::vector<const char*> args{"--png", out.c_str()};
    for (const std::string& mask : c.masks) args.push_back(mask.c_str());
    const ProgramRun r = run(args);
    EXPECT_EQ(r.status, c.status) << c.masks[0];
    EXPECT_EQ(r.out, c.summary);
    EXPECT_EQ(r.err, c.err);
    std::vector<std::string> pictures;
    // In the blocked row A.png is still listed, because the directory put in the way has that
    // name.
    for (const auto& entry : std::filesystem::directory_iterator(out)) pictures.push_back(entry.path().filename());
    // directory_iterator gives no set order, so the names are sorted before they are compared.
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(pictures, c.pictures) << c.masks[0];
  }
}

}  // namespace
