// The DOS mask matcher both programs share: one table of cases, run against the matcher, through each
// program's directory search, and through both programs, which must find the same names.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/dos_mask.h"
#include "stripper/dos_search.h"
#include "tests/unit/viewer_temp_dir.h"
#include "viewer/dos/dos_search.h"

namespace {

struct MaskCase {
  const char* mask;
  const char* name;
  bool matches;
};

// clang-format off
constexpr MaskCase kCases[] = {
    // Name and extension apart, split at the last dot; "*" and "*." only names without an extension.
    {"*.*", "ART.ANS", true},        {"*.*", "README", true},          {"*.*", "a.b.c", true},
    {"*", "README", true},           {"*", "ART.ANS", false},          {"*", "TITLE.RIP", false},
    {"*.", "README", true},          {"*.", "ART.ANS", false},         {"*.tar.*", "x.tar.gz", true},
    {"*.RIP", "a.b.rip", true},      {"*.*", "a.b.rip", true},         {"T*.*", "TITLE", true},
    {"TITLE.*", "TITLE.RIP", true},  {"*", "README.", true},           {"*.", "README.", true},
    {"A.", "A", true},               {"", "A", false},
    // Case-blind for ASCII letters only, never by the locale.
    {"*.ans", "Art.AnS", true},      {"*.RIP", "title.rip", true},     {"*.RIP", "TITLE.RIP", true},
    {"ART.ANS", "art.ans", true},    {"TITLE.RIP", "title.RiP", true}, {"A B.ANS", "a b.ans", true},
    {"\xC3\x89*.RIP", "\xC3\xA9.RIP", false},                         {"\xC3\x89*.RIP", "\xC3\x89.rip", true},
    // "*": any run within its part.
    {"A*.ANS", "ART.ANS", true},     {"A*S.ANS", "ARTS.ANS", true},    {"A*S.ANS", "ART.ANS", false},
    {"T*E.RIP", "TITLE.RIP", true},  {"T*E.RIP", "TITLES.RIP", false}, {"*.RIP", "TITLE.RIPX", false},
    {"ART.ANS", "ART.ANSI", false},  {"a*b*c*d", "aXbYbZcWd", true},   {"a*b*c*d", "aXbYbZcW", false},
    // "?": one character, or none where the part has ended.
    {"A.AN?", "A.ANS", true},        {"A.AN?", "A.AN", true},          {"A.AN?", "A.ANSI", false},
    {"A?C", "ABC", true},            {"A?C", "AC", false},             {"????", "AB", true},
    {"?", "AB", false},              {"?.RIP", "A.RIP", true},         {"?.RIP", "AB.RIP", false},
    {"T?.RIP", "T.RIP", true},
    // Longer than DOS's 8 and 3: matched whole, not cut.
    {"*.RIP", "A LONG NAME.RIPSCRIP", false},   {"*.RIP*", "LONGFILENAME.RIPSCRIP", true},
    {"LONGFI*.RIP", "LONGFILENAME.RIP", true},  {"????????.RIP", "NINECHARS.RIP", false},
    {"?????????.RIP", "NINECHARS.RIP", true},
    // Names that hold "*" and "?" themselves: the mask's are still wildcards.
    {"*.ANS", "*Y.ANS", true},       {"*.RIP", "*Z.RIP", true},        {"*Y.ANS", "*Y.ANS", true},
    {"*Y.ANS", "XY.ANS", true},      {"A*.ANS", "A*B.ANS", true},      {"*.*", "*.*", true},
    {"?.ANS", "?.ANS", true},        {"?.ANS", "*.ANS", true},         {"X?.ANS", "X?.ANS", true},
    {"X?.ANS", "XY.ANS", true},      {"A.ANS", "?.ANS", false},        {"*.A*", "X.*", false},
    // Dot files match as names, but no search takes them.
    {"*.*", ".hidden", true},        {"*.HIDDEN", ".HIDDEN", true},    {"*", ".profile", false},
};
// clang-format on

bool isDotFile(std::string_view name) { return name.front() == '.'; }

TEST(DosMask, MatchesTheCaseTable) {
  for (const MaskCase& c : kCases)
    EXPECT_EQ(dosrules::maskMatches(c.mask, c.name), c.matches) << c.mask << " vs " << c.name;
}

TEST(DosMask, WildcardsAreStarAndQuestionMarkOnly) {
  EXPECT_TRUE(dosrules::hasWildcard("*.ANS"));
  EXPECT_TRUE(dosrules::hasWildcard("A?.ANS"));
  EXPECT_FALSE(dosrules::hasWildcard("MY ART.ANS"));
  EXPECT_FALSE(dosrules::hasWildcard(""));
}

std::vector<std::string> foundByTidyansSearch(const std::string& dir, const std::string& mask) {
  tidyans::DosSearch search(dir);
  std::vector<std::string> names;
  std::string name;
  for (bool more = search.findFirst(mask, name); more; more = search.findNext(name)) names.push_back(name);
  return names;
}

std::vector<std::string> foundByScenovaSearch(const std::string& dir, const std::string& mask) {
  scenova::DosSearch search;
  std::vector<std::string> names;
  for (bool more = search.findFirst(dir + mask); more; more = search.findNext()) names.push_back(search.foundName());
  return names;
}

// Each case in a folder of its own that holds only its name: both searches find it exactly when it matches.
TEST(DosMask, BothSearchesFindWhatTheTableSays) {
  for (const MaskCase& c : kCases) {
    testing_support::TempDir dir;
    dir.write(c.name, "x");
    std::vector<std::string> expected;
    if (c.matches && !isDotFile(c.name)) expected.push_back(c.name);
    EXPECT_EQ(foundByTidyansSearch(dir.dir(), c.mask), expected) << "tidyans: " << c.mask << " vs " << c.name;
    EXPECT_EQ(foundByScenovaSearch(dir.dir(), c.mask), expected) << "scenova: " << c.mask << " vs " << c.name;
  }
}

// Standard output of a program run in `dir` with `arguments` (standard error discarded).
std::string outputOf(const std::string& dir, std::vector<std::string> arguments) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "";
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::dup2(null, STDIN_FILENO);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (::chdir(dir.c_str()) == 0) ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<size_t>(got));
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return output;
}

std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {  // each turn takes one line
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Without the dots that follow it: Tidyans shows a file as "Scanning NAME" and its progress in dots.
std::string withoutTrailingDots(std::string_view text) {
  return std::string(text.substr(0, text.find_last_not_of('.') + 1));
}

// The names Tidyans scanned, each without its trailing dots.
std::vector<std::string> tidyansScanned(const std::string& output) {
  std::vector<std::string> names;
  for (const std::string& line : linesOf(output))
    if (line.starts_with("Scanning ")) names.push_back(withoutTrailingDots(line.substr(9)));
  return names;
}

// The names `scenova --info` lists: its lines before the closing count.
std::vector<std::string> scenovaListed(const std::string& output) {
  std::vector<std::string> lines = linesOf(output);
  if (!lines.empty() && lines.back().ends_with(" file(s) found")) lines.pop_back();
  return lines;
}

// The same table through the programs themselves: each case in a folder of its own, all the folders' masks
// given to one run of each, in order; each finds the name of every case that matches, folder by folder.
TEST(DosMask, BothProgramsFindWhatTheTableSays) {
  testing_support::TempDir dir;
  std::vector<std::string> masks, shownByTidyans, listedByScenova;
  for (const MaskCase& c : kCases) {
    if (std::string_view(c.mask).empty()) continue;  // a folder alone is no mask
    const std::string folder = "case" + std::to_string(masks.size()) + "/";
    std::filesystem::create_directory(dir.file(folder));
    dir.write(folder + c.name, "x");
    masks.push_back(folder + c.mask);
    if (!c.matches || isDotFile(c.name)) continue;
    shownByTidyans.push_back(withoutTrailingDots(folder + c.name));  // as the mask wrote its folder
    listedByScenova.push_back(c.name);
  }
  std::vector<std::string> arguments = {TIDYANS_PROGRAM};
  arguments.insert(arguments.end(), masks.begin(), masks.end());
  EXPECT_EQ(tidyansScanned(outputOf(dir.dir(), arguments)), shownByTidyans);
  arguments = {SCENOVA_PROGRAM, "--info"};
  arguments.insert(arguments.end(), masks.begin(), masks.end());
  EXPECT_EQ(scenovaListed(outputOf(dir.dir(), arguments)), listedByScenova);
}

}  // namespace
