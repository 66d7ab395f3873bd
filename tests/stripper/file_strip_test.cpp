// Stripping files through the whole program: progress marks, contents, and which files are taken.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "program_fixture.h"
#include "stripper/sequence_remover.h"

namespace tidyans {
namespace {

using testing::fillerBytes;
using testing::kEsc7h;
using testing::runIn;
using testing::ScratchDirectory;

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

struct StripCase {
    const char* what;
    std::string content;
    std::string expected;
    std::string marks;  // what follows "Scanning NAME"
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << c.what; }

class StripOneFile : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripOneFile, ShowsTheMarksAndLeavesTheStrippedContent) {
    const StripCase& c = GetParam();
    ScratchDirectory directory;
    directory.writeFile("ART.ANS", c.content);
    const auto run = runIn(directory, "ART.ANS");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.screen, "Searching.... \nScanning ART.ANS" + c.marks + "\n");
    EXPECT_EQ(directory.readFile("ART.ANS"), c.expected);
    EXPECT_EQ(directory.entries(), std::vector<std::string>{"ART.ANS"});
}

const std::string kFill998 = fillerBytes(998, 7);

INSTANTIATE_TEST_SUITE_P(
    Cases, StripOneFile,
    ::testing::Values(
        StripCase{"empty", "", "", "."},
        StripCase{"exactly one block", fillerBytes(1000), fillerBytes(1000), ".."},
        StripCase{"1005 bytes ending in one", fillerBytes(1000) + kEsc7h, fillerBytes(1000), "..!"},
        StripCase{"two adjacent", "ab" + kEsc7h + kEsc7h + "cd", "abcd", ".!!."},
        StripCase{"two apart", "a" + kEsc7h + "bcd" + kEsc7h + "e", "abcde", ".!!."},
        StripCase{"nested", "\x1b[?" + kEsc7h + "7h", "\x1b[?7h", ".!."},
        StripCase{"more than twenty in a block", repeated("x" + kEsc7h, 30) + "y", repeated("x", 30) + "y",
                  "." + std::string(30, '!') + "."},
        StripCase{"split across blocks", kFill998 + kEsc7h + "tail", kFill998 + "tail", "..!."},
        StripCase{"split, ending the file", kFill998 + kEsc7h, kFill998, "..!"},
        StripCase{"a full block of occurrences goes on", repeated(kEsc7h, 200) + "rest", "rest",
                  "." + std::string(200, '!') + ".."},
        StripCase{"second full block ends in one", fillerBytes(1995) + kEsc7h, fillerBytes(1995), "..!."},
        StripCase{"a started sequence at the end stays", "ab\x1b[?7", "ab\x1b[?7", ".."}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST(FileWalk, StripsEveryMatchInSortedOrderWithoutRegardToCase) {
    ScratchDirectory directory;
    directory.writeFile("b.ans", "b" + kEsc7h);
    directory.writeFile("A.ANS", "a");
    directory.writeFile("c.Ans", kEsc7h + "c");
    directory.writeFile("d.txt", kEsc7h);
    const auto run = runIn(directory, "*.ans");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.screen, "Searching.... \nScanning A.ANS..\nScanning b.ans.!.\nScanning c.Ans.!.\n");
    EXPECT_EQ(directory.readFile("b.ans"), "b");
    EXPECT_EQ(directory.readFile("c.Ans"), "c");
    EXPECT_EQ(directory.readFile("d.txt"), kEsc7h);
}

TEST(FileWalk, MaskMatchingNothingEndsWithCodeOne) {
    ScratchDirectory directory;
    directory.writeFile("A.ANS", kEsc7h);
    for (const char* mask : {"*.TXT", "A.AN", "missing/*.*", "A.ANS/"}) {
        const auto run = runIn(directory, mask);
        EXPECT_EQ(run.exitCode, 1) << mask;
        EXPECT_EQ(run.screen, "Searching.... \nNo Files Found. \n") << mask;
    }
    EXPECT_EQ(directory.readFile("A.ANS"), kEsc7h);
}

TEST(FileWalk, ReadOnlyFileIsReportedAndLeftAlone) {
    ScratchDirectory directory;
    directory.writeFile("LOCKED.ANS", kEsc7h, 0444);
    directory.writeFile("OPEN.ANS", kEsc7h, 0640);
    const auto run = runIn(directory, "*.ANS");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.screen, "Searching.... \nLOCKED.ANS not in current directory...\nScanning OPEN.ANS.!\n");
    EXPECT_EQ(directory.readFile("LOCKED.ANS"), kEsc7h);
    EXPECT_EQ(directory.modeOf("LOCKED.ANS"), 0444u);
    EXPECT_EQ(directory.readFile("OPEN.ANS"), "");
}

TEST(FileWalk, StrippedFileKeepsItsPermissionBits) {
    ScratchDirectory directory;
    for (const unsigned mode : {0600u, 0640u, 0751u, 0666u}) {
        directory.writeFile("M.ANS", "m" + kEsc7h, mode);
        const mode_t oldMask = ::umask(077);
        const auto run = runIn(directory, "M.ANS");
        ::umask(oldMask);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(directory.readFile("M.ANS"), "m");
        EXPECT_EQ(directory.modeOf("M.ANS"), mode);
    }
}

TEST(FileWalk, MaskOfAnotherDirectoryOpensTheBareNamesHere) {
    ScratchDirectory directory;
    directory.writeFile("sub/A.ANS", "there" + kEsc7h);
    directory.writeFile("sub/B.ANS", "there" + kEsc7h);
    directory.writeFile("A.ANS", "here" + kEsc7h);
    const auto run = runIn(directory, "sub/*.ANS");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.screen, "Searching.... \nScanning A.ANS.!.\nB.ANS not in current directory...\n");
    EXPECT_EQ(directory.readFile("A.ANS"), "here");
    EXPECT_EQ(directory.readFile("sub/A.ANS"), "there" + kEsc7h);
    EXPECT_EQ(directory.readFile("sub/B.ANS"), "there" + kEsc7h);
}

TEST(FileWalk, BareNameHereThatIsALinkOrADirectoryIsNotFollowed) {
    ScratchDirectory directory;
    directory.writeFile("sub/LINK.ANS", kEsc7h);
    directory.writeFile("sub/DIR.ANS", kEsc7h);
    directory.writeFile("TARGET.TXT", "target" + kEsc7h);
    directory.writeFile("DIR.ANS/inside", "");
    ASSERT_EQ(::symlink("TARGET.TXT", directory.pathOf("LINK.ANS").c_str()), 0);
    const auto run = runIn(directory, "sub/*.ANS");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.screen,
              "Searching.... \nDIR.ANS not in current directory...\nLINK.ANS not in current directory...\n");
    EXPECT_EQ(directory.readFile("TARGET.TXT"), "target" + kEsc7h);
}

TEST(FileWalk, ExistingTempFileIsReplacedNeverStripped) {
    ScratchDirectory directory;
    directory.writeFile("STRIP.TMP", "old" + kEsc7h);
    directory.writeFile("X.ANS", "x" + kEsc7h);
    const auto run = runIn(directory, "*.*");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.screen, "Searching.... \nScanning X.ANS.!.\n");
    EXPECT_EQ(directory.readFile("X.ANS"), "x");
    EXPECT_EQ(directory.entries(), std::vector<std::string>{"X.ANS"});
}

TEST(FileWalk, TempFileAloneIsNoFileFound) {
    ScratchDirectory directory;
    directory.writeFile("strip.tmp", "old" + kEsc7h);
    const auto run = runIn(directory, "STRIP.*");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.screen, "Searching.... \nNo Files Found. \n");
    EXPECT_EQ(directory.readFile("strip.tmp"), "old" + kEsc7h);
}

TEST(FileWalk, ControlCharactersOfANameAreNotSentToTheScreen) {
    ScratchDirectory directory;
    directory.writeFile("A\x1b[2J.ANS", "");
    const auto run = runIn(directory, "A*.ANS");
    EXPECT_EQ(run.screen, "Searching.... \nScanning A?[2J.ANS.\n");
}

}  // namespace
}  // namespace tidyans
