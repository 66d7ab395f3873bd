// Failures of file operations and Ctrl-Break: the run stops with the right report, the user's file stays whole.
#include <gtest/gtest.h>

#include <cerrno>
#include <algorithm>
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
    case Call::Create: return FileOp::CreateTemp;
    case Call::Read: return FileOp::ReadSource;
    case Call::Write: return FileOp::WriteTemp;
    case Call::CopyOwnership: return FileOp::CopyOwnership;
    case Call::Sync: return FileOp::SyncTemp;
    case Call::Replace: return FileOp::ReplaceSource;
    case Call::SyncDirectory: return FileOp::SyncDirectory;
    case Call::Remove: return FileOp::RemoveTemp;
    case Call::Close:
    case Call::Open: break;
    }
    // The temporary file is closed before the source.
    const bool earlierClose = std::find(calls.begin(), calls.begin() + static_cast<long>(index), Call::Close) !=
                              calls.begin() + static_cast<long>(index);
    return earlierClose ? FileOp::CloseSource : FileOp::CloseTemp;
}

// Each call of a strip made to fail in turn, for a file with something to strip and for one with nothing.
TEST(Faults, EachFileOperationFailingInTurnLeavesTheFileWholeAndNoTemporaryFile) {
    struct Case {
        const char* what;
        std::string content;
        std::string result;
    };
    for (const Case& c : {Case{"stripped", original(), stripped()}, Case{"nothing to strip", stripped(), stripped()}}) {
        SCOPED_TRACE(c.what);
        std::vector<Call> calls;
        {
            ScratchDirectory directory;
            directory.writeFile("ART.ANS", c.content);
            FailingFileSystem recorder(directory.path());
            ASSERT_EQ(runIn(directory, "ART.ANS", &recorder).exitCode, 0);
            ASSERT_EQ(directory.readFile("ART.ANS"), c.result);
            calls = recorder.calls;
        }
        std::map<Call, int> seen;
        for (std::size_t index = 0; index < calls.size(); ++index) {
            SCOPED_TRACE(testing::callName(calls[index]) + std::string(" #") + std::to_string(index));
            ++seen[calls[index]];
            ScratchDirectory directory;
            directory.writeFile("ART.ANS", c.content, 0640);
            FailingFileSystem files(directory.path());
            files.failAt = static_cast<long>(index);
            files.error = EIO;
            const auto run = runIn(directory, "ART.ANS", &files);

            if (calls[index] == Call::Open) {
                EXPECT_EQ(run.exitCode, 0);
                EXPECT_EQ(run.screen, "Searching.... \nART.ANS not in current directory...\n");
                EXPECT_EQ(run.standardError, "tidyans: cannot open ART.ANS: Input/output error\n");
                EXPECT_EQ(directory.readFile("ART.ANS"), c.content);
                continue;
            }
            const FileOp op = opOf(calls, index);
            const uint8_t number = dosErrorNumber(EIO, op);
            EXPECT_EQ(run.exitCode, number);
            EXPECT_EQ(run.standardOutput, runtimeErrorLine(number, placeOf(op)) + "\n");
            EXPECT_EQ(run.screen.back(), '\n');
            // Only the sync of the directory comes after the stripped file has taken the name.
            EXPECT_EQ(directory.readFile("ART.ANS"), op == FileOp::SyncDirectory ? stripped() : c.content);
            EXPECT_EQ(directory.modeOf("ART.ANS"), 0640u);
            // The temporary file is gone, but where its own removal is the call that fails.
            const std::vector<std::string> left =
                op == FileOp::RemoveTemp ? std::vector<std::string>{"ART.ANS", "STRIP.TMP"}
                                         : std::vector<std::string>{"ART.ANS"};
            EXPECT_EQ(directory.entries(), left);
        }
        EXPECT_EQ(seen[Call::Close], 2);
        EXPECT_GE(seen[Call::Read], 3);
        EXPECT_GE(seen[Call::Write], 3);
        const bool replaced = c.content != c.result;
        for (const Call call : {Call::Open, Call::Create, Call::Read, Call::Write}) {
            EXPECT_GE(seen[call], 1) << testing::callName(call);
        }
        for (const Call call : {Call::CopyOwnership, Call::Sync, Call::Replace, Call::SyncDirectory}) {
            EXPECT_EQ(seen[call], replaced ? 1 : 0) << testing::callName(call);
        }
        EXPECT_EQ(seen[Call::Remove], replaced ? 0 : 1);
    }
}

TEST(Faults, FullDiskIsErrorOneHundredAndOne) {
    struct Case {
        SysError error;
        bool shortWrite;
    };
    for (const Case c : {Case{ENOSPC, false}, Case{EDQUOT, false}, Case{EFBIG, false}, Case{0, true}}) {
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
