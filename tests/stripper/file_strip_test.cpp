// Stripping files through the whole program: progress marks, contents, and which files are taken.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "program_fixture.h"
#include "stripper/sequence_remover.h"

namespace tidyans {
namespace {

using testing::fillerBytes;
using testing::kEsc7h;
using testing::runIn;
using testing::ScratchDirectory;

// Joins text to itself the given number of times; zero or fewer gives an empty string.
std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// One case: the file's content, its content after the strip, and the progress marks printed after
// the file's name.
struct StripCase {
  const char* what;
  std::string content;
  std::string expected;
  std::string marks;  // what follows "Scanning NAME"
};

// gtest finds this overload by argument-dependent lookup and uses it to print a parameter, so a
// failure names the case by its description instead of dumping its bytes.
void PrintTo(const StripCase& c, std::ostream* os) { *os << c.what; }

class StripOneFile : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripOneFile, ShowsTheMarksAndLeavesTheStrippedContent) {
  const StripCase& c = GetParam();
  testing::expectArtStripped(c.content, c.marks, c.expected);
}

// With 998 filler bytes in front, an occurrence starts two bytes before the end of the first
// 1000-byte block (the size the "exactly one block" case uses), so it lies across two blocks.
const std::string kFill998 = fillerBytes(998, 7);

// The cases around 1000 bytes put an occurrence at the end of a block, across two blocks, and at
// the end of the file. "nested" shows a single pass: removing the inner occurrence joins text that
// is not removed again. The last case shows an unfinished sequence at the end of the file is
// written out unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, StripOneFile,
    ::testing::Values(StripCase{"empty", "", "", "."},
                      StripCase{"exactly one block", fillerBytes(1000), fillerBytes(1000), ".."},
                      StripCase{"1005 bytes ending in one", fillerBytes(1000) + kEsc7h, fillerBytes(1000), "..!"},
                      StripCase{"two adjacent", "ab" + kEsc7h + kEsc7h + "cd", "abcd", ".!!."},
                      StripCase{"two apart", "a" + kEsc7h + "bcd" + kEsc7h + "e", "abcde", ".!!."},
                      StripCase{"nested", "\x1b[?" + kEsc7h + "7h", "\x1b[?7h", ".!."},
                      StripCase{"more than twenty in a block", repeated("x" + kEsc7h, 30) + "y",
                                repeated("x", 30) + "y", "." + std::string(30, '!') + "."},
                      StripCase{"split across blocks", kFill998 + kEsc7h + "tail", kFill998 + "tail", "..!."},
                      StripCase{"split, ending the file", kFill998 + kEsc7h, kFill998, "..!"},
                      StripCase{"a full block of occurrences goes on", repeated(kEsc7h, 200) + "rest", "rest",
                                "." + std::string(200, '!') + ".."},
                      StripCase{"second full block ends in one", fillerBytes(1995) + kEsc7h, fillerBytes(1995), "..!."},
                      StripCase{"a started sequence at the end stays", "ab\x1b[?7", "ab\x1b[?7", ".."}),
    [](const auto& info) {
      // gtest allows only letters, digits and underscores in a test name, so every other character
      // of the description becomes '_'; for example, "two adjacent" becomes "two_adjacent".
      std::string name = info.param.what;
      for (char& c : name) {
        // isalnum given a negative char value is undefined, hence the cast to unsigned char.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

// The mask *.ans takes A.ANS and c.Ans as well, and the files are taken in name order without
// regard to case, A before b before c. d.txt is not matched and keeps its occurrence.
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

// None of these masks match: another extension, a shorter name than the file's (so a mask must
// match the whole name), a missing folder, and the file's name with a trailing slash. Each run
// ends with status 1 and "No Files Found.".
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

// The read-only file cannot be opened for the strip. It gets the "not in current directory" line
// on screen and the system's reason on standard error, then the run goes on to OPEN.ANS and still
// ends with status 1. OPEN.ANS held only an occurrence, so it ends up empty.
TEST(FileWalk, ReadOnlyFileIsReportedAndLeftAloneAndTheRunEndsWithOne) {
  ScratchDirectory directory;
  directory.writeFile("LOCKED.ANS", kEsc7h, 0444);
  directory.writeFile("OPEN.ANS", kEsc7h, 0640);
  const auto run = runIn(directory, "*.ANS");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.screen, "Searching.... \nLOCKED.ANS not in current directory...\nScanning OPEN.ANS.!\n");
  EXPECT_EQ(run.standardError, "tidyans: cannot open LOCKED.ANS: Permission denied\n");
  EXPECT_EQ(directory.readFile("LOCKED.ANS"), kEsc7h);
  EXPECT_EQ(directory.modeOf("LOCKED.ANS"), 0444u);
  EXPECT_EQ(directory.readFile("OPEN.ANS"), "");
}

TEST(FileWalk, StrippedFileKeepsItsPermissionBits) {
  ScratchDirectory directory;
  for (const unsigned mode : {0600u, 0640u, 0751u, 0666u}) {
    directory.writeFile("M.ANS", "m" + kEsc7h, mode);
    // Under umask 077, a newly created file would lose its group and other bits, so getting back
    // 0640, 0751 and 0666 shows the mode is set from the old file rather than left to the umask;
    // the old umask is restored after each run.
    const mode_t oldMask = ::umask(077);
    const auto run = runIn(directory, "M.ANS");
    ::umask(oldMask);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(directory.readFile("M.ANS"), "m");
    EXPECT_EQ(directory.modeOf("M.ANS"), mode);
  }
}

// A mask with a folder part takes only that folder's files and shows the folder with each name;
// the file of the same name here keeps its occurrence.
TEST(FileWalk, MaskOfAnotherFolderStripsTheFilesThere) {
  ScratchDirectory directory;
  directory.writeFile("sub/A.ANS", "there" + kEsc7h);
  directory.writeFile("sub/b.ans", "there" + kEsc7h);
  directory.writeFile("A.ANS", "here" + kEsc7h);
  const auto run = runIn(directory, "sub/*.ANS");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.screen, "Searching.... \nScanning sub/A.ANS.!.\nScanning sub/b.ans.!.\n");
  EXPECT_EQ(directory.readFile("A.ANS"), "here" + kEsc7h);
  EXPECT_EQ(directory.readFile("sub/A.ANS"), "there");
  EXPECT_EQ(directory.readFile("sub/b.ans"), "there");
  // The temporary file was made beside each file, and is gone.
  EXPECT_EQ(directory.entries(), (std::vector<std::string>{"A.ANS", "sub"}));
  // entries() lists only the top folder, so the temporary file inside sub is checked for on its
  // own.
  EXPECT_EQ(std::filesystem::exists(directory.pathOf("sub/STRIP.TMP")), false);
}

// Each argument without a wildcard opens exactly the file it names, also where a mask of its name, a bare name
// or the first word of it would have taken another.
TEST(FileWalk, NamedFileIsTheFileOpened) {
  // stripped lists which of the six files must come out stripped; an empty screen means the row
  // does not compare the screen.
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::vector<std::string> stripped;  // of the files A.ANS, other/A.ANS, MY, MY ART.ANS, art/B.ANS, art/C.ANS
    std::string screen;
  };
  const std::string head = "Searching.... \n";
  // "the same file twice" reaches one file by two spellings and strips it once. The last row names
  // a file that does not exist as spelled, and the file whose name differs only in case is taken.
  const std::vector<Case> cases{
      {"a file of another folder", {"other/A.ANS"}, {"other/A.ANS"}, head + "Scanning other/A.ANS.!.\n"},
      {"a name with a blank", {"MY ART.ANS"}, {"MY ART.ANS"}, head + "Scanning MY ART.ANS.!.\n"},
      {"names the shell expanded",
       {"art/B.ANS", "art/C.ANS"},
       {"art/B.ANS", "art/C.ANS"},
       head + "Scanning art/B.ANS.!.\nScanning art/C.ANS.!.\n"},
      {"the same file twice",
       {"other/A.ANS", "./other/../other/A.ANS"},
       {"other/A.ANS"},
       head + "Scanning other/A.ANS.!.\n"},
      {"an absolute name", {"ABSOLUTE"}, {"art/C.ANS"}, ""},
      {"no such name: DOS case rules", {"my art.ans"}, {"MY ART.ANS"}, head + "Scanning MY ART.ANS.!.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory directory;
    // MY exists so that splitting "MY ART.ANS" at its blank would strip a file that must stay as
    // it was.
    const std::vector<std::string> names{"A.ANS", "other/A.ANS", "MY", "MY ART.ANS", "art/B.ANS", "art/C.ANS"};
    for (const std::string& name : names) directory.writeFile(name, name + kEsc7h);
    std::vector<std::string> arguments = c.arguments;
    // The absolute path depends on the scratch folder, so the row holds a marker that is replaced
    // here; its screen, which would contain the path, is left unchecked.
    if (arguments.front() == "ABSOLUTE") arguments = {directory.pathOf("art/C.ANS")};
    const auto run = testing::runWith(directory, arguments);
    EXPECT_EQ(run.exitCode, 0);
    if (!c.screen.empty()) {
      EXPECT_EQ(run.screen, c.screen);
    }
    EXPECT_EQ(run.standardError, "");
    for (const std::string& name : names) {
      // Each of the six files must be stripped exactly when the row lists it and keep its
      // occurrence otherwise.
      const bool stripped = std::find(c.stripped.begin(), c.stripped.end(), name) != c.stripped.end();
      EXPECT_EQ(directory.readFile(name), stripped ? name : name + kEsc7h) << name;
    }
  }
}

// A directory or a symbolic link named outright is refused with its own reason rather than
// followed, so the link's target keeps its occurrence; a mask passes both by.
TEST(FileWalk, NamedLinkOrDirectoryIsNotFollowedAndEndsTheRunWithOne) {
  ScratchDirectory directory;
  directory.writeFile("TARGET.TXT", "target" + kEsc7h);
  directory.writeFile("DIR.ANS/inside", "");
  ASSERT_EQ(::symlink("TARGET.TXT", directory.pathOf("LINK.ANS").c_str()), 0);
  const auto run = testing::runWith(directory, {"DIR.ANS", "LINK.ANS"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.screen, "Searching.... \nDIR.ANS not in current directory...\nLINK.ANS not in current directory...\n");
  EXPECT_EQ(run.standardError,
            "tidyans: cannot open DIR.ANS: Is a directory\ntidyans: cannot open LINK.ANS: Is a symbolic link\n");
  EXPECT_EQ(directory.readFile("TARGET.TXT"), "target" + kEsc7h);
  // A mask never takes them.
  const auto masked = runIn(directory, "*.ANS");
  EXPECT_EQ(masked.exitCode, 1);
  EXPECT_EQ(masked.screen, "Searching.... \nNo Files Found. \n");
}

// With STRIP.TMP and STRIP001.TMP already present, the temporary name chosen is STRIP002.TMP, so
// neither user file is written over. FailingFileSystem is given no failure here and serves to
// record the temporary names used.
TEST(FileWalk, UsersOwnTempFilesAreNeitherReplacedNorStripped) {
  ScratchDirectory directory;
  directory.writeFile("STRIP.TMP", "old" + kEsc7h);
  directory.writeFile("STRIP001.TMP", "mine");
  directory.writeFile("X.ANS", "x" + kEsc7h);
  testing::FailingFileSystem files(directory.path());
  const auto run = runIn(directory, "*.ANS", &files);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.screen, "Searching.... \nScanning X.ANS.!.\n");
  EXPECT_EQ(files.tempNames, std::vector<std::string>{"STRIP002.TMP"});
  EXPECT_EQ(directory.readFile("X.ANS"), "x");
  EXPECT_EQ(directory.readFile("STRIP.TMP"), "old" + kEsc7h);
  EXPECT_EQ(directory.readFile("STRIP001.TMP"), "mine");
  EXPECT_EQ(directory.entries(), (std::vector<std::string>{"STRIP.TMP", "STRIP001.TMP", "X.ANS"}));

  // A mask that finds STRIP.TMP passes it by, as the program's own name.
  const auto all = runIn(directory, "*.*");
  // STRIP001.TMP is an ordinary file to a mask, so it is scanned; neither it nor the already
  // stripped X.ANS has anything left to strip.
  EXPECT_EQ(all.screen, "Searching.... \nScanning STRIP001.TMP..\nScanning X.ANS..\n");
  EXPECT_EQ(directory.readFile("STRIP.TMP"), "old" + kEsc7h);
}

// SAME.ANS ends in an unfinished sequence, so it has nothing to strip, and LINK.TXT is a second
// hard link to it. Both .ANS files get a fixed old time stamp before the run.
TEST(FileWalk, FileWithNothingToStripIsLeftAsItWas) {
  ScratchDirectory directory;
  directory.writeFile("SAME.ANS", fillerBytes(2500) + "\x1b[?7");
  directory.writeFile("CHANGED.ANS", "c" + kEsc7h);
  ASSERT_EQ(::link(directory.pathOf("SAME.ANS").c_str(), directory.pathOf("LINK.TXT").c_str()), 0);
  // A fixed past second for both times makes any rewrite during the run show up as a changed time.
  const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  for (const char* name : {"SAME.ANS", "CHANGED.ANS"}) {
    ASSERT_EQ(::utimensat(AT_FDCWD, directory.pathOf(name).c_str(), old, 0), 0);
  }
  struct stat before {};
  struct stat changedBefore {};
  ASSERT_EQ(::stat(directory.pathOf("SAME.ANS").c_str(), &before), 0);
  ASSERT_EQ(::stat(directory.pathOf("CHANGED.ANS").c_str(), &changedBefore), 0);

  const auto run = runIn(directory, "*.ANS");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.screen, "Searching.... \nScanning CHANGED.ANS.!.\nScanning SAME.ANS....\n");
  struct stat after {};
  struct stat changedAfter {};
  ASSERT_EQ(::stat(directory.pathOf("SAME.ANS").c_str(), &after), 0);
  ASSERT_EQ(::stat(directory.pathOf("CHANGED.ANS").c_str(), &changedAfter), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  // Same inode, two links and unchanged times show the untouched file was neither rewritten nor
  // replaced, so the hard link still shares it.
  EXPECT_EQ(after.st_nlink, 2u);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
  EXPECT_EQ(directory.readFile("LINK.TXT"), fillerBytes(2500) + "\x1b[?7");
  // The file that had something to strip is a new one.
  EXPECT_NE(changedAfter.st_ino, changedBefore.st_ino);
  // The stripped copy takes CHANGED.ANS's place as a new file, so its inode and modification time
  // both differ.
  EXPECT_NE(changedAfter.st_mtim.tv_sec, changedBefore.st_mtim.tv_sec);
  EXPECT_EQ(directory.entries(), (std::vector<std::string>{"CHANGED.ANS", "LINK.TXT", "SAME.ANS"}));
}

// Each argument is its own mask, taken in the given order. A mask that finds nothing prints "No
// Files Found." and makes the status 1, but the masks after it still run.
TEST(FileWalk, EveryArgumentIsAMaskTakenInOrder) {
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string screen;
  };
  const std::string head = "Searching.... \n";
  const std::vector<Case> cases{
      {{"B.ANS", "A.ANS"}, 0, head + "Scanning B.ANS.!.\nScanning A.ANS.!.\n"},
      {{"*.TXT", "A.ANS"}, 0, head + "Scanning C.TXT.!.\nScanning A.ANS.!.\n"},
      // A file two masks match is stripped once: a second strip could remove what the first one made.
      {{"*.ANS", "a.ans", "B.ANS"}, 0, head + "Scanning A.ANS.!.\nScanning B.ANS.!.\n"},
      {{"A.ANS", "*.DOC", "B.ANS"}, 1, head + "Scanning A.ANS.!.\nNo Files Found. \nScanning B.ANS.!.\n"},
      {{"*.DOC", "*.XYZ"}, 1, head + "No Files Found. \nNo Files Found. \n"},
      {{"?", "A.ANS"}, 1, ""},  // the help text, as with "?" alone
  };
  for (const Case& c : cases) {
    // Reads arguments[1], so every row needs at least two arguments.
    SCOPED_TRACE(c.arguments.front() + " " + c.arguments[1]);
    ScratchDirectory directory;
    // One strip of this content leaves exactly kEsc7h, which is what a taken file is checked for
    // below and why a second strip of the same file would change it again.
    for (const char* name : {"A.ANS", "B.ANS", "C.TXT"}) directory.writeFile(name, "\x1b[?" + kEsc7h + "7h");
    const auto run = testing::runWith(directory, c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    if (c.screen.empty()) {
      // Rows with an empty screen expect the help text, which starts with "TIDYANS ".
      EXPECT_EQ(run.screen.substr(0, 8), "TIDYANS ");
      continue;
    }
    EXPECT_EQ(run.screen, c.screen);
    const bool aTaken = c.screen.find("A.ANS") != std::string::npos;
    EXPECT_EQ(directory.readFile("A.ANS"), aTaken ? kEsc7h : "\x1b[?" + kEsc7h + "7h");
  }
}

// A control byte in a name is shown as '?' both on screen and in the message. Here the mask
// "sub/BAD?.ANS" reaches that file through the ? wildcard, and the expected name reads the same.
TEST(FileWalk, FileThatCannotBeOpenedIsNamedWithTheReason) {
  ScratchDirectory directory;
  directory.writeFile("LOCKED.ANS", kEsc7h, 0444);
  directory.writeFile("sub/BAD\x1b.ANS", kEsc7h, 0444);
  directory.writeFile("DIR.ANS/inside", "");
  ASSERT_EQ(::symlink("LOCKED.ANS", directory.pathOf("LINK.ANS").c_str()), 0);
  struct Case {
    const char* mask;
    std::string name;
    std::string reason;
  };
  for (const Case& c :
       {Case{"LOCKED.ANS", "LOCKED.ANS", "Permission denied"}, Case{"LINK.ANS", "LINK.ANS", "Is a symbolic link"},
        Case{"DIR.ANS", "DIR.ANS", "Is a directory"}, Case{"sub/BAD?.ANS", "sub/BAD?.ANS", "Permission denied"}}) {
    const auto run = runIn(directory, c.mask);
    EXPECT_EQ(run.exitCode, 1) << c.mask;
    EXPECT_EQ(run.screen, "Searching.... \n" + c.name + " not in current directory...\n") << c.mask;
    EXPECT_EQ(run.standardError, "tidyans: cannot open " + c.name + ": " + c.reason + "\n") << c.mask;
  }
  EXPECT_EQ(directory.readFile("LOCKED.ANS"), kEsc7h);
}

// STRIP.TMP is passed by in any case as the program's own temporary name, so a mask that finds
// only that file finds nothing.
TEST(FileWalk, TempFileAloneIsNoFileFound) {
  ScratchDirectory directory;
  directory.writeFile("strip.tmp", "old" + kEsc7h);
  const auto run = runIn(directory, "STRIP.*");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.screen, "Searching.... \nNo Files Found. \n");
  EXPECT_EQ(directory.readFile("strip.tmp"), "old" + kEsc7h);
}

// The ESC byte of the name is shown as '?', so a file name cannot send a control sequence to the
// terminal; the empty file still gets its one progress dot.
TEST(FileWalk, ControlCharactersOfANameAreNotSentToTheScreen) {
  ScratchDirectory directory;
  directory.writeFile("A\x1b[2J.ANS", "");
  const auto run = runIn(directory, "A*.ANS");
  EXPECT_EQ(run.screen, "Searching.... \nScanning A?[2J.ANS.\n");
}

}  // namespace
}  // namespace tidyans
