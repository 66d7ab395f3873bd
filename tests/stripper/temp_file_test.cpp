// The temporary file's layer: created or named only where no file is, and recorded for the SIGTERM and SIGHUP
// handler exactly as long as it is the program's own.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>

#include "stripper/posix_file_system.h"
#include "stripper/temp_record.h"
#include "stripper_test_support.h"

namespace tidyans {
namespace {

using testing::ScratchDirectory;

// createTemp and linkTemp must both refuse with EEXIST any name already taken, whether by a file,
// a symlink to a file or a dangling symlink, and must neither write through a link nor replace the
// entry.
TEST(TempFile, AnExistingEntryIsNeverOpenedNorReplaced) {
  ScratchDirectory directory;
  directory.writeFile("STRIP.TMP", "mine");
  directory.writeFile("TARGET.TXT", "target");
  ASSERT_EQ(::symlink("TARGET.TXT", directory.pathOf("LINK.TMP").c_str()), 0);
  // A create that followed this link would make NOWHERE.TXT, which is checked to be absent below.
  ASSERT_EQ(::symlink("NOWHERE.TXT", directory.pathOf("DANGLING.TMP").c_str()), 0);
  PosixFileSystem files(directory.path());
  FolderHandle folder = -1;
  // Names are taken relative to the directory given to PosixFileSystem, and "" opens that
  // directory itself.
  ASSERT_EQ(files.openFolder("", folder), 0);
  FileHandle unnamed = -1;
  ASSERT_EQ(files.createUnnamedTemp(folder, unnamed), 0);
  for (const char* name : {"STRIP.TMP", "LINK.TMP", "DANGLING.TMP"}) {
    FileHandle handle = -1;
    EXPECT_EQ(files.createTemp(folder, name, handle), EEXIST) << name;
    EXPECT_EQ(files.linkTemp(unnamed, folder, name), EEXIST) << name;
    // A refused create must leave nothing recorded; if the handler removed anything here, the
    // reads and the listing below would catch it.
    removeRecordedTempFile();  // nothing is recorded
  }
  EXPECT_EQ(files.close(unnamed), 0);
  files.closeFolder(folder);
  EXPECT_EQ(directory.readFile("STRIP.TMP"), "mine");
  EXPECT_EQ(directory.readFile("LINK.TMP"), "target");
  EXPECT_FALSE(directory.exists("NOWHERE.TXT"));
  // The unnamed file, closed without a name, leaves no entry behind.
  EXPECT_EQ(directory.entries(), (std::vector<std::string>{"DANGLING.TMP", "LINK.TMP", "STRIP.TMP", "TARGET.TXT"}));
}

// The first loop checks that replace and removeTemp clear the record. The second checks that the
// record is set while the file is the program's own.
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
    FolderHandle folder = -1;
    ASSERT_EQ(files.openFolder("", folder), 0);
    FileHandle handle = -1;
    ASSERT_EQ(files.createTemp(folder, "STRIP.TMP", handle), 0);
    // The handle is closed before the rename or removal, as a strip does.
    ASSERT_EQ(files.close(handle), 0);
    ASSERT_TRUE(directory.exists("STRIP.TMP"));
    if (c.renamed) {
      ASSERT_EQ(files.replace(folder, "STRIP.TMP", "ART.ANS"), 0);
    } else {
      ASSERT_EQ(files.removeTemp(folder, "STRIP.TMP"), 0);
    }
    // Someone else's file now bears the name: the handler, run now, must leave it.
    directory.writeFile("STRIP.TMP", "someone else's");
    removeRecordedTempFile();
    EXPECT_EQ(directory.readFile("STRIP.TMP"), "someone else's");
    files.closeFolder(folder);
  }

  // While the file is the program's own, created with its name or named later, the handler removes it.
  for (const bool named : {true, false}) {
    SCOPED_TRACE(named ? "named" : "unnamed, then named");
    ScratchDirectory directory;
    PosixFileSystem files(directory.path());
    FolderHandle folder = -1;
    ASSERT_EQ(files.openFolder("", folder), 0);
    FileHandle handle = -1;
    if (named) {
      ASSERT_EQ(files.createTemp(folder, "STRIP001.TMP", handle), 0);
    } else {
      ASSERT_EQ(files.createUnnamedTemp(folder, handle), 0);
      // An unnamed temporary file has no directory entry until linkTemp gives it one.
      EXPECT_EQ(directory.entries(), std::vector<std::string>{});
      ASSERT_EQ(files.linkTemp(handle, folder, "STRIP001.TMP"), 0);
    }
    ASSERT_TRUE(directory.exists("STRIP001.TMP"));
    // The removal happens while the handle is still open; the handle is closed only afterwards.
    removeRecordedTempFile();
    EXPECT_EQ(directory.entries(), std::vector<std::string>{});
    EXPECT_EQ(files.close(handle), 0);
    files.closeFolder(folder);
  }
}

// Bytes written before linkTemp appear under the new name, and replace then renames the file over
// ART.ANS, leaving only that one entry.
TEST(TempFile, AnUnnamedFileGetsItsNameWithItsBytes) {
  ScratchDirectory directory;
  PosixFileSystem files(directory.path());
  FolderHandle folder = -1;
  ASSERT_EQ(files.openFolder("", folder), 0);
  FileHandle handle = -1;
  ASSERT_EQ(files.createUnnamedTemp(folder, handle), 0);
  std::size_t put = 0;
  ASSERT_EQ(files.write(handle, "stripped", 8, put), 0);
  EXPECT_EQ(directory.entries(), std::vector<std::string>{});
  ASSERT_EQ(files.linkTemp(handle, folder, "STRIP.TMP"), 0);
  ASSERT_EQ(files.replace(folder, "STRIP.TMP", "ART.ANS"), 0);
  EXPECT_EQ(files.close(handle), 0);
  files.closeFolder(folder);
  EXPECT_EQ(directory.entries(), std::vector<std::string>{"ART.ANS"});
  EXPECT_EQ(directory.readFile("ART.ANS"), "stripped");
}

}  // namespace
}  // namespace tidyans
