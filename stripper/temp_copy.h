// The stripped copy of a file, written beside it and put in its place in one rename when it is complete.
#pragma once

#include <string>

#include "stripper/file_system.h"

namespace tidyans {

// The copy has no name while it is written (an unnamed file of the folder), so a kill leaves no trace of it
// but in the moment between naming it and renaming it over the file. Where the file system has no unnamed
// files it is a named file from the start. Its name is STRIP.TMP, or the first free STRIPnnn.TMP: an existing
// file is never replaced. It is closed, and any name removed, when the strip ends without it having taken the
// file's place. Every failed operation throws FileOpFailure.
class TempCopy {
 public:
  TempCopy(FileSystem& files, FolderHandle folder);
  ~TempCopy();
  TempCopy(const TempCopy&) = delete;
  TempCopy& operator=(const TempCopy&) = delete;

  FileHandle handle() const { return handle_; }
  // Puts the copy, synced before, in the place of `target`: an unnamed copy is named and renamed at once and
  // closed after; a named one is closed first.
  void replace(const std::string& target);
  // Closes the copy and removes its name, if it has one.
  void discard();

 private:
  template <typename Take>
  SysError takeFreeName(Take take);
  void close();

  FileSystem& files_;
  FolderHandle folder_;
  FileHandle handle_ = -1;
  std::string name_;
  bool open_ = false;
  bool named_ = false;
};

}  // namespace tidyans
