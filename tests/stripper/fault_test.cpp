// Failures of file operations and Ctrl-Break: the run stops with the right report, the user's file stays whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>

#include "program_fixture.h"
#include "stripper/dos_error.h"

namespace tidyans {
namespace {

using testing::Call;
using testing::FailingFileSystem;
using testing::fillerBytes;
using testing::kEsc7h;
using testing::runIn;
using testing::ScratchDirectory;

// Large enough for several reads and writes underneath, with occurrences in it and one across two blocks.
std::string original() {
  std::string content;
  for (int i = 0; i < 150; ++i) content += fillerBytes(997, static_cast<unsigned>(i)) + kEsc7h;
  return content;
}

std::string stripped() {
  std::string content;
  for (int i = 0; i < 150; ++i) content += fillerBytes(997, static_cast<unsigned>(i));
  return content;
}

// The operation of the report for the call numbered `index` of `calls`.
FileOp opOf(const std::vector<Call>& calls, std::size_t index) {
  switch (calls[index]) {
    case Call::CreateUnnamed:
    case Call::Create: return FileOp::CreateTemp;
    case Call::ReadAt:
    case Call::Read: return FileOp::ReadSource;
    case Call::Write: return FileOp::WriteTemp;
    case Call::CopyOwnership: return FileOp::CopyOwnership;
    case Call::Sync: return FileOp::SyncTemp;
    case Call::Link: return FileOp::LinkTemp;
    case Call::Replace: return FileOp::ReplaceSource;
    case Call::SyncDirectory: return FileOp::SyncDirectory;
    case Call::Remove: return FileOp::RemoveTemp;
    case Call::Close:
    case Call::Open:
    case Call::OpenFolder: break;
  }
  // The source is closed before the temporary file.
  const bool earlierClose = std::find(calls.begin(), calls.begin() + static_cast<long>(index), Call::Close) !=
                            calls.begin() + static_cast<long>(index);
  return earlierClose ? FileOp::CloseTemp : FileOp::CloseSource;
}

// Each call of a strip made to fail in turn: for a file with something to strip and for one with nothing, with
// the unnamed temporary file and with the named one of a file system that has no unnamed files.
TEST(Faults, EachFileOperationFailingInTurnLeavesTheFileWholeAndNoTemporaryFile) {
  struct Case {
    const char* what;
    std::string content;
    std::string result;
    SysError unnamedError;
  };
  for (const Case& c :
       {Case{"stripped", original(), stripped(), 0}, Case{"nothing to strip", stripped(), stripped(), 0},
        Case{"stripped, named", original(), stripped(), EOPNOTSUPP},
        Case{"nothing to strip, named", stripped(), stripped(), EOPNOTSUPP}}) {
    SCOPED_TRACE(c.what);
    std::vector<Call> calls;
    {
      ScratchDirectory directory;
      directory.writeFile("ART.ANS", c.content);
      FailingFileSystem recorder(directory.path());
      recorder.unnamedError = c.unnamedError;
      ASSERT_EQ(runIn(directory, "ART.ANS", &recorder).exitCode, 0);
      ASSERT_EQ(directory.readFile("ART.ANS"), c.result);
      ASSERT_EQ(recorder.openFolders, 0);
      calls = recorder.calls;
    }
    const std::size_t replaceAt =
        static_cast<std::size_t>(std::find(calls.begin(), calls.end(), Call::Replace) - calls.begin());
    std::map<Call, int> seen;
    for (std::size_t index = 0; index < calls.size(); ++index) {
      SCOPED_TRACE(testing::callName(calls[index]) + std::string(" #") + std::to_string(index));
      ++seen[calls[index]];
      ScratchDirectory directory;
      directory.writeFile("ART.ANS", c.content, 0640);
      FailingFileSystem files(directory.path());
      files.unnamedError = c.unnamedError;
      files.failAt = static_cast<long>(index);
      files.error = EIO;
      const auto run = runIn(directory, "ART.ANS", &files);
      EXPECT_EQ(files.openFolders, 0);

      if (calls[index] == Call::Open || calls[index] == Call::OpenFolder) {
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.screen, "Searching.... \nART.ANS not in current directory...\n");
        EXPECT_EQ(run.standardError, "tidyans: cannot open ART.ANS: Input/output error\n");
        EXPECT_EQ(directory.readFile("ART.ANS"), c.content);
        continue;
      }
      const FileOp op = opOf(calls, index);
      const uint8_t number = dosErrorNumber(EIO, op);
      EXPECT_EQ(run.exitCode, number);
      EXPECT_EQ(run.standardOutput, runtimeErrorLine(number, placeOf(op)) + "\n");
      EXPECT_EQ(run.standardError, failureReasonLine(FileOpFailure{number, op, EIO, "ART.ANS"}));
      EXPECT_EQ(run.screen.back(), '\n');
      // Only what comes after the rename finds the stripped file in the file's place.
      const bool afterRename = replaceAt < calls.size() && index > replaceAt;
      EXPECT_EQ(directory.readFile("ART.ANS"), afterRename ? stripped() : c.content);
      EXPECT_EQ(directory.modeOf("ART.ANS"), 0640u);
      // The temporary file is gone, but where its own removal is the call that fails.
      const std::vector<std::string> left = op == FileOp::RemoveTemp ? std::vector<std::string>{"ART.ANS", "STRIP.TMP"}
                                                                     : std::vector<std::string>{"ART.ANS"};
      EXPECT_EQ(directory.entries(), left);
    }
    const bool replaced = c.content != c.result;
    const bool named = c.unnamedError != 0;
    EXPECT_EQ(seen[Call::Close], 2);
    EXPECT_GE(seen[Call::Read], 3);
    EXPECT_GE(seen[Call::Write], 3);
    for (const Call call : {Call::OpenFolder, Call::Open, Call::ReadAt, Call::CreateUnnamed, Call::Read, Call::Write}) {
      EXPECT_GE(seen[call], 1) << testing::callName(call);
    }
    for (const Call call : {Call::CopyOwnership, Call::Sync, Call::Replace, Call::SyncDirectory}) {
      EXPECT_EQ(seen[call], replaced ? 1 : 0) << testing::callName(call);
    }
    EXPECT_EQ(seen[Call::Create], named ? 1 : 0);
    EXPECT_EQ(seen[Call::Link], replaced && !named ? 1 : 0);
    EXPECT_EQ(seen[Call::Remove], named && !replaced ? 1 : 0);
  }
}

TEST(Faults, FullDiskIsErrorOneHundredAndOne) {
  struct Case {
    SysError error;
    bool shortWrite;
    const char* reason;
  };
  for (const Case c : {Case{ENOSPC, false, "No space left on device"}, Case{EDQUOT, false, "Disk quota exceeded"},
                       Case{EFBIG, false, "File too large"}, Case{0, true, "No space left on device"}}) {
    SCOPED_TRACE(c.error);
    ScratchDirectory directory;
    directory.writeFile("ART.ANS", original());
    FailingFileSystem files(directory.path());
    files.onCall = [&files](Call call) {
      if (call == Call::Write && files.failAt < 0) files.failAt = static_cast<long>(files.calls.size());
    };
    files.error = c.error;
    files.shortWrite = c.shortWrite;
    const auto run = runIn(directory, "ART.ANS", &files);
    EXPECT_EQ(run.exitCode, 101);
    EXPECT_EQ(run.standardOutput, "Runtime error 101 at 0001:0030.\n");
    EXPECT_EQ(run.standardError, "tidyans: ART.ANS: cannot write the stripped copy: " + std::string(c.reason) + "\n");
    EXPECT_EQ(directory.readFile("ART.ANS"), original());
    EXPECT_EQ(directory.entries(), std::vector<std::string>{"ART.ANS"});
  }
}

TEST(Faults, CtrlBreakStopsAtTheNextOutputWithTheFileUntouched) {
  ScratchDirectory directory;
  directory.writeFile("ART.ANS", original());
  directory.writeFile("ZZZ.ANS", kEsc7h);
  volatile std::sig_atomic_t pressed = 0;
  FailingFileSystem files(directory.path());
  int reads = 0;
  // Pressed while the second piece of the file is read: the next "." notices it.
  files.onCall = [&](Call call) {
    if (call == Call::Read && ++reads == 2) pressed = 1;
  };
  const auto run = runIn(directory, "*.ANS", &files, &pressed);
  EXPECT_EQ(run.exitCode, 255);
  EXPECT_EQ(run.standardOutput, "");
  // 64 blocks came with the first read; the dot of the 65th is not shown.
  const std::string head = "Searching.... \nScanning ART.ANS";
  ASSERT_EQ(run.screen.substr(0, head.size()), head);
  EXPECT_EQ(run.screen.substr(run.screen.size() - 3), "^C\n");
  EXPECT_EQ(std::count(run.screen.begin(), run.screen.end(), '.'), 4 + 1 + 64);
  EXPECT_EQ(directory.readFile("ART.ANS"), original());
  EXPECT_EQ(directory.readFile("ZZZ.ANS"), kEsc7h);
  EXPECT_EQ(directory.entries(), (std::vector<std::string>{"ART.ANS", "ZZZ.ANS"}));
}

}  // namespace
}  // namespace tidyans
