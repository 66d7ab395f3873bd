// The one layer through which Tidyans touches the files it strips, so that tests can make any step fail.
#pragma once

#include <sys/types.h>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tidyans {

// 0 when an operation succeeded, otherwise the errno value it failed with.
using SysError = int;
using FileHandle = int;
using FolderHandle = int;

// What the stripped file takes over from the file it replaces, and what the strip needs to know of it.
struct SourceInfo {
  mode_t mode = 0;  // full st_mode: type and permission bits
  uid_t owner = 0;
  gid_t group = 0;
  nlink_t links = 1;  // the names the file has
  uint64_t size = 0;  // bytes when it was opened
};

// Every name below is a bare name within a folder that openFolder() gave.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens the folder `path` ("" for the layer's own folder; a relative path from there, or an absolute one).
  virtual SysError openFolder(const std::string& path, FolderHandle& folder) = 0;
  virtual void closeFolder(FolderHandle folder) = 0;
  // Opens an existing entry for reading and writing. A symbolic link is not followed (ELOOP), a directory is
  // refused (EISDIR), and so is any other entry that is not an ordinary file (EACCES).
  // On a read-only file system it opens for reading, so that the write protection shows when the strip writes.
  virtual SysError openForUpdate(FolderHandle folder, const std::string& name, FileHandle& handle,
                                 SourceInfo& info) = 0;
  // Creates a file without a name in `folder`, for writing; it vanishes with the program unless linkTemp()
  // names it. EOPNOTSUPP, EISDIR or EINVAL: the file system (or kernel) has no such files.
  virtual SysError createUnnamedTemp(FolderHandle folder, FileHandle& handle) = 0;
  // Creates the temporary file `name` for writing, only where no entry of that name exists (EEXIST then).
  // Until it is renamed by replace() or removed by removeTemp(), SIGTERM and SIGHUP remove it.
  virtual SysError createTemp(FolderHandle folder, const std::string& name, FileHandle& handle) = 0;
  // Gives the unnamed file `handle` the name `name`, only where no entry of that name exists (EEXIST then);
  // from then on it is a temporary file as createTemp() makes one.
  virtual SysError linkTemp(FileHandle handle, FolderHandle folder, const std::string& name) = 0;
  // Removes the temporary file made by createTemp() or named by linkTemp().
  virtual SysError removeTemp(FolderHandle folder, const std::string& name) = 0;
  // got == 0 means the end of the file.
  virtual SysError read(FileHandle handle, void* buffer, std::size_t size, std::size_t& got) = 0;
  // Reads at `offset` without moving the position that read() goes on from.
  virtual SysError readAt(FileHandle handle, uint64_t offset, void* buffer, std::size_t size, std::size_t& got) = 0;
  // May take fewer bytes than offered (a disk filling up); put says how many it took.
  virtual SysError write(FileHandle handle, const void* data, std::size_t size, std::size_t& put) = 0;
  // Gives the file the owner (where allowed) and the permission bits of the source.
  virtual SysError copyOwnership(FileHandle handle, const SourceInfo& info) = 0;
  virtual SysError sync(FileHandle handle) = 0;
  virtual SysError close(FileHandle handle) = 0;
  // Renames `from` over `to` in one step: `to` is either the old file or the new one, never missing.
  virtual SysError replace(FolderHandle folder, const std::string& from, const std::string& to) = 0;
  // Makes the folder's entries durable (after a replace).
  virtual SysError syncDirectory(FolderHandle folder) = 0;
};

}  // namespace tidyans
