// How the stripped copy takes the file's place: unnamed until complete, or named where the file system has no
// unnamed files; the other hard links of a file; and names with control bytes in every line that shows them.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>

#include "program_fixture.h"
#include "stripper/text_screen.h"

namespace tidyans {
namespace {

using testing::Call;
using testing::FailingFileSystem;
using testing::kEsc7h;
using testing::runIn;
using testing::ScratchDirectory;

TEST(Replace, CopyIsNamedOnlyJustBeforeItTakesThePlaceOrFromTheStartWhereThereAreNoUnnamedFiles) {
  struct Case {
    SysError unnamedError;   // 0: the file system has unnamed files
    std::vector<Call> tail;  // the calls once the copy is written; STRIP.TMP is taken, so a name is tried twice
  };
  // With a name already in place, the tail has two Close calls before Replace and no Link.
  const std::vector<Call> named{Call::CopyOwnership, Call::Sync,    Call::Close,
                                Call::Close,         Call::Replace, Call::SyncDirectory};
  for (const Case& c : {Case{0,
                             {Call::CopyOwnership, Call::Sync, Call::Close, Call::Link, Call::Link, Call::Replace,
                              Call::Close, Call::SyncDirectory}},
                        Case{EOPNOTSUPP, named}, Case{EISDIR, named}, Case{EINVAL, named}}) {
    SCOPED_TRACE(c.unnamedError);
    ScratchDirectory directory;
    directory.writeFile("ART.ANS", "a" + kEsc7h);
    directory.writeFile("STRIP.TMP", "mine");
    FailingFileSystem files(directory.path());
    files.unnamedError = c.unnamedError;
    std::vector<std::string> entriesWhileWriting;
    // Records the listing at each Write, so the last listing shows whether the copy already had a
    // name while its bytes were written.
    files.onCall = [&](Call call) {
      if (call == Call::Write) entriesWhileWriting = directory.entries();
    };
    const auto run = runIn(directory, "ART.ANS", &files);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(directory.readFile("ART.ANS"), "a");
    // The existing STRIP.TMP must keep its bytes; the run takes STRIP001.TMP instead.
    EXPECT_EQ(directory.readFile("STRIP.TMP"), "mine");
    EXPECT_EQ(directory.entries(), (std::vector<std::string>{"ART.ANS", "STRIP.TMP"}));
    EXPECT_EQ(files.tempNames, std::vector<std::string>{"STRIP001.TMP"});
    const std::vector<std::string> whileWriting =
        c.unnamedError == 0 ? std::vector<std::string>{"ART.ANS", "STRIP.TMP"}
                            : std::vector<std::string>{"ART.ANS", "STRIP.TMP", "STRIP001.TMP"};
    EXPECT_EQ(entriesWhileWriting, whileWriting);
    // Asserting first keeps the slice below from starting before the beginning of calls.
    ASSERT_GE(files.calls.size(), c.tail.size());
    // Only the trailing calls are compared; the opening, reading and writing calls before them are
    // not checked.
    EXPECT_EQ(std::vector<Call>(files.calls.end() - static_cast<long>(c.tail.size()), files.calls.end()), c.tail);
  }
}

// ART.ANS has a second link and is stripped, so only the name ART.ANS gets the new bytes.
// OTHER.LNK keeps the old bytes, and a warning on standard error says so. SAME.ANS has nothing to
// strip and is never replaced, so its link brings no warning.
TEST(Replace, OtherHardLinksKeepTheOldBytesAndSaySo) {
  ScratchDirectory directory;
  directory.writeFile("ART.ANS", "a" + kEsc7h);
  directory.writeFile("SAME.ANS", "s");
  ASSERT_EQ(::link(directory.pathOf("ART.ANS").c_str(), directory.pathOf("OTHER.LNK").c_str()), 0);
  ASSERT_EQ(::link(directory.pathOf("SAME.ANS").c_str(), directory.pathOf("SAME.LNK").c_str()), 0);
  const auto run = runIn(directory, "*.ANS");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.screen, "Searching.... \nScanning ART.ANS.!.\nScanning SAME.ANS..\n");
  // Only the file that was replaced: the one with nothing to strip keeps its links.
  EXPECT_EQ(run.standardError,
            "tidyans: ART.ANS: stripped under this name only; its other hard links keep the old bytes\n");
  EXPECT_EQ(directory.readFile("ART.ANS"), "a");
  EXPECT_EQ(directory.readFile("OTHER.LNK"), "a" + kEsc7h);
}

// Control bytes become '?': C0, DEL, C1 written as UTF-8 (C2 9B), and the raw byte 0x9B. Valid
// UTF-8 of two, three and four bytes stays as it is. Outside a valid sequence, bytes 0x80 to 0x9F
// become '?', while the overlong and cut cases keep their lead byte. Other high bytes, such as
// Latin-1 0xE9, are kept.
TEST(Names, ControlBytesAreShownAsQuestionMarksAndUtf8Stays) {
  struct Case {
    std::string name;
    std::string shown;
  };
  for (const Case& c : {Case{"A\x1b]0;x\x07.ANS", "A?]0;x?.ANS"}, Case{"T\tB\x7f", "T?B?"},
                        Case{"C1\xc2\x9b"
                             "2J",
                             "C1?2J"},
                        Case{"raw\x9b"
                             "2J",
                             "raw?2J"},
                        Case{"caf\xc3\xa9 \xc4\x80 \xe2\x94\x80 \xf0\x9f\x8e\xa8",
                             "caf\xc3\xa9 \xc4\x80 \xe2\x94\x80 \xf0\x9f\x8e\xa8"},
                        Case{"overlong\xe0\x80\x9b", "overlong\xe0??"}, Case{"latin1 \xe9t\xe9", "latin1 \xe9t\xe9"},
                        Case{"cut\xe2\x94", "cut\xe2?"}}) {
    EXPECT_EQ(shownName(c.name), c.shown);
  }
}

// No line of the run holds a control byte but its line end.
void expectNoControlBytes(const std::string& text) {
  // Only the line feed and bytes from space upward other than DEL pass; bytes of 0x80 and above
  // are allowed.
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte != 0x7F)) << "byte " << int(byte) << " in:\n" << text;
  }
}

// Three files share a name made of escape bytes. The first has another hard link, so it draws the
// link warning. The second is read-only and cannot be opened. The third is stripped. Every screen
// and error line must show the name with '?' in place of its control bytes.
TEST(Names, NoLineShowsAControlByteOfAName) {
  const std::string evil = "T\x1b]0;owned\x07";
  const std::string shown = "T?]0;owned?";
  ScratchDirectory directory;
  directory.writeFile(evil + "1.ANS", "a" + kEsc7h);
  directory.writeFile(evil + "2.ANS", kEsc7h, 0444);
  directory.writeFile(evil + "3.ANS", "c" + kEsc7h);
  ASSERT_EQ(::link(directory.pathOf(evil + "1.ANS").c_str(), directory.pathOf("LINK").c_str()), 0);
  const auto run = runIn(directory, "T*.ANS");
  // The run exits with 1 because one file could not be opened, though the other two are still
  // stripped.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.screen, "Searching.... \nScanning " + shown + "1.ANS.!.\n" + shown +
                            "2.ANS not in current directory...\nScanning " + shown + "3.ANS.!.\n");
  expectNoControlBytes(run.screen);
  expectNoControlBytes(run.standardError);
  EXPECT_NE(run.standardError.find(shown + "1.ANS: stripped under this name only"), std::string::npos);
  EXPECT_NE(run.standardError.find("cannot open " + shown + "2.ANS"), std::string::npos);

  // The reason for a failed file operation, and a faulty option.
  directory.writeFile(evil + "3.ANS", "c" + kEsc7h);
  FailingFileSystem files(directory.path());
  // At the first Write, failAt is set to that call's index, so that very call fails with ENOSPC.
  // The error line carries the system's text for it.
  files.onCall = [&files](Call call) {
    if (call == Call::Write && files.failAt < 0) files.failAt = static_cast<long>(files.calls.size());
  };
  files.error = ENOSPC;
  const auto failed = runIn(directory, evil + "3.ANS", &files);
  // A failed write ends the run with 101, not the 1 used for a file that cannot be opened.
  EXPECT_EQ(failed.exitCode, 101);
  EXPECT_EQ(failed.standardError,
            "tidyans: " + shown + "3.ANS: cannot write the stripped copy: No space left on device\n");
  // An unknown option made of the same bytes is also shown with '?' in its error line.
  const auto option = testing::runWith(directory, {"-" + evil});
  EXPECT_EQ(option.standardError, "tidyans: unknown option -" + shown + " (see tidyans --help)\n");
}

}  // namespace
}  // namespace tidyans
