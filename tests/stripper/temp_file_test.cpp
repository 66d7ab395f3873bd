// The temporary file's layer: created only where no file is, and recorded for the SIGTERM and SIGHUP handler
// exactly as long as it is the program's own.
#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

#include "stripper/posix_file_system.h"
#include "stripper/temp_record.h"
#include "stripper_test_support.h"

namespace tidyans {
namespace {

using testing::ScratchDirectory;

TEST(TempFile, AnExistingEntryIsNeverOpenedNorReplaced) {
    ScratchDirectory directory;
    directory.writeFile("STRIP.TMP", "mine");
    directory.writeFile("TARGET.TXT", "target");
    ASSERT_EQ(::symlink("TARGET.TXT", directory.pathOf("LINK.TMP").c_str()), 0);
    ASSERT_EQ(::symlink("NOWHERE.TXT", directory.pathOf("DANGLING.TMP").c_str()), 0);
    PosixFileSystem files(directory.path());
    for (const char* name : {"STRIP.TMP", "LINK.TMP", "DANGLING.TMP"}) {
        FileHandle handle = -1;
        EXPECT_EQ(files.createTemp(name, handle), EEXIST) << name;
        removeRecordedTempFile();  // nothing is recorded
    }
    EXPECT_EQ(directory.readFile("STRIP.TMP"), "mine");
    EXPECT_EQ(directory.readFile("LINK.TMP"), "target");
    EXPECT_FALSE(directory.exists("NOWHERE.TXT"));
    EXPECT_EQ(directory.entries(), (std::vector<std::string>{"DANGLING.TMP", "LINK.TMP", "STRIP.TMP", "TARGET.TXT"}));
}

TEST(TempFile, TheHandlersRemovalReachesOnlyTheFileInBeing) {
    struct Case {
        const char* what;
        bool renamed;  // else removed by the program itself
    };
    for (const Case c : {Case{"renamed", true}, Case{"removed", false}}) {
        SCOPED_TRACE(c.what);
        ScratchDirectory directory;
        directory.writeFile("ART.ANS", "art");
        PosixFileSystem files(directory.path());
        FileHandle handle = -1;
        ASSERT_EQ(files.createTemp("STRIP.TMP", handle), 0);
        ASSERT_EQ(files.close(handle), 0);
        ASSERT_TRUE(directory.exists("STRIP.TMP"));
        if (c.renamed) {
            ASSERT_EQ(files.replace("STRIP.TMP", "ART.ANS"), 0);
        } else {
            ASSERT_EQ(files.removeTemp("STRIP.TMP"), 0);
        }
        // Someone else's file now bears the name: the handler, run now, must leave it.
        directory.writeFile("STRIP.TMP", "someone else's");
        removeRecordedTempFile();
        EXPECT_EQ(directory.readFile("STRIP.TMP"), "someone else's");
    }

    // While the file is the program's own, the handler removes it.
    ScratchDirectory directory;
    PosixFileSystem files(directory.path());
    FileHandle handle = -1;
    ASSERT_EQ(files.createTemp("STRIP001.TMP", handle), 0);
    removeRecordedTempFile();
    EXPECT_EQ(directory.entries(), std::vector<std::string>{});
    EXPECT_EQ(files.close(handle), 0);
}

}  // namespace
}  // namespace tidyans
