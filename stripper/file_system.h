// The one layer through which Tidyans touches the files it strips, so that tests can make any step fail.
#pragma once

#include <sys/types.h>
#include <cstddef>
#include <string>

namespace tidyans {

// 0 when an operation succeeded, otherwise the errno value it failed with.
using SysError = int;
using FileHandle = int;

// What the stripped file takes over from the file it replaces.
struct SourceInfo {
  mode_t mode = 0;  // full st_mode: type and permission bits
  uid_t owner = 0;
  gid_t group = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens an existing entry of the working directory for reading and writing. A symbolic link is not followed
  // (ELOOP), a directory is refused (EISDIR), and so is any other entry that is not an ordinary file (EACCES).
  // On a read-only file system it opens for reading, so that the write protection shows when the strip writes.
  virtual SysError openForUpdate(const std::string& name, FileHandle& handle, SourceInfo& info) = 0;
  // Creates the temporary file `name` for writing, only where no entry of that name exists (EEXIST then).
  // Until it is renamed by replace() or removed by removeTemp(), SIGTERM and SIGHUP remove it.
  virtual SysError createTemp(const std::string& name, FileHandle& handle) = 0;
  // Removes the temporary file made by createTemp().
  virtual SysError removeTemp(const std::string& name) = 0;
  // got == 0 means the end of the file.
  virtual SysError read(FileHandle handle, void* buffer, std::size_t size, std::size_t& got) = 0;
  // May take fewer bytes than offered (a disk filling up); put says how many it took.
  virtual SysError write(FileHandle handle, const void* data, std::size_t size, std::size_t& put) = 0;
  // Gives the file the owner (where allowed) and the permission bits of the source.
  virtual SysError copyOwnership(FileHandle handle, const SourceInfo& info) = 0;
  virtual SysError sync(FileHandle handle) = 0;
  virtual SysError close(FileHandle handle) = 0;
  // Renames `from` over `to` in one step: `to` is either the old file or the new one, never missing.
  virtual SysError replace(const std::string& from, const std::string& to) = 0;
  // Makes the directory entries of the working directory durable (after a replace).
  virtual SysError syncDirectory() = 0;
};

}  // namespace tidyans
