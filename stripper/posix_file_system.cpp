// The file layer over the POSIX calls; every name is taken relative to the descriptor of its folder.
#include "stripper/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstdio>

#include "stripper/temp_record.h"

namespace tidyans {
namespace {

SysError lastError() { return errno != 0 ? errno : EIO; }

}  // namespace

PosixFileSystem::PosixFileSystem(const std::string& directory)
    : base_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), openError_(base_ < 0 ? lastError() : 0) {}

PosixFileSystem::~PosixFileSystem() {
  if (base_ >= 0) ::close(base_);
}

SysError PosixFileSystem::openFolder(const std::string& path, FolderHandle& folder) {
  const bool relative = path.empty() || path.front() != '/';
  if (relative && base_ < 0) return openError_;
  const int fd = ::openat(base_, path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return lastError();
  folder = fd;
  return 0;
}

void PosixFileSystem::closeFolder(FolderHandle folder) { ::close(folder); }

SysError PosixFileSystem::openForUpdate(FolderHandle folder, const std::string& name, FileHandle& handle,
                                        SourceInfo& info) {
  // Look before opening: opening a device or a FIFO by name could have effects of its own.
  struct stat st {};
  if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return lastError();
  if (S_ISLNK(st.st_mode)) return ELOOP;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return EACCES;
  constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  int fd = ::openat(folder, name.c_str(), O_RDWR | kFlags);
  // A write-protected disk shows at the first write, as it did on DOS, not as a file that is not there.
  if (fd < 0 && errno == EROFS) fd = ::openat(folder, name.c_str(), O_RDONLY | kFlags);
  if (fd < 0) return lastError();
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const SysError error = S_ISREG(st.st_mode) ? lastError() : EACCES;
    ::close(fd);
    return error;
  }
  handle = fd;
  info = SourceInfo{st.st_mode, st.st_uid, st.st_gid, st.st_nlink, static_cast<uint64_t>(st.st_size)};
  return 0;
}

SysError PosixFileSystem::createUnnamedTemp(FolderHandle folder, FileHandle& handle) {
  // No name, so nothing for a signal handler to remove: the kernel frees it when the program ends.
  const int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return lastError();
  handle = fd;
  return 0;
}

SysError PosixFileSystem::createTemp(FolderHandle folder, const std::string& name, FileHandle& handle) {
  // Never through an existing entry: it is the user's file, or a link to one.
  const HeldSignals held;
  const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return lastError();
  if (!recordTempFile(folder, name.c_str())) {
    ::unlinkat(folder, name.c_str(), 0);
    ::close(fd);
    return ENAMETOOLONG;
  }
  handle = fd;
  return 0;
}

SysError PosixFileSystem::linkTemp(FileHandle handle, FolderHandle folder, const std::string& name) {
  const HeldSignals held;
  // Through /proc any user may link a file opened with O_TMPFILE; AT_EMPTY_PATH needs a capability instead.
  std::array<char, 40> path{};
  std::snprintf(path.data(), path.size(), "/proc/self/fd/%d", handle);
  if (::linkat(AT_FDCWD, path.data(), folder, name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
    if (errno != ENOENT) return lastError();
    if (::linkat(handle, "", folder, name.c_str(), AT_EMPTY_PATH) != 0) return lastError();
  }
  if (!recordTempFile(folder, name.c_str())) {
    ::unlinkat(folder, name.c_str(), 0);
    return ENAMETOOLONG;
  }
  return 0;
}

SysError PosixFileSystem::removeTemp(FolderHandle folder, const std::string& name) {
  const HeldSignals held;
  if (::unlinkat(folder, name.c_str(), 0) != 0) return lastError();
  forgetTempFile();
  return 0;
}

SysError PosixFileSystem::read(FileHandle handle, void* buffer, std::size_t size, std::size_t& got) {
  for (;;) {
    const ssize_t n = ::read(handle, buffer, size);
    if (n >= 0) {
      got = static_cast<std::size_t>(n);
      return 0;
    }
    if (errno != EINTR) return lastError();
  }
}

SysError PosixFileSystem::readAt(FileHandle handle, uint64_t offset, void* buffer, std::size_t size, std::size_t& got) {
  for (;;) {
    const ssize_t n = ::pread(handle, buffer, size, static_cast<off_t>(offset));
    if (n >= 0) {
      got = static_cast<std::size_t>(n);
      return 0;
    }
    if (errno != EINTR) return lastError();
  }
}

SysError PosixFileSystem::write(FileHandle handle, const void* data, std::size_t size, std::size_t& put) {
  for (;;) {
    const ssize_t n = ::write(handle, data, size);
    if (n >= 0) {
      put = static_cast<std::size_t>(n);
      return 0;
    }
    if (errno != EINTR) return lastError();
  }
}

SysError PosixFileSystem::copyOwnership(FileHandle handle, const SourceInfo& info) {
  struct stat st {};
  if (::fstat(handle, &st) != 0) return lastError();
  // Only root may give a file away; anyone else keeps the new file as their own, as DOS knew no owners.
  if ((st.st_uid != info.owner || st.st_gid != info.group) && ::fchown(handle, info.owner, info.group) != 0 &&
      errno != EPERM) {
    return lastError();
  }
  // After the chown, which clears set-id bits.
  if (::fchmod(handle, info.mode & 07777) != 0) return lastError();
  return 0;
}

SysError PosixFileSystem::sync(FileHandle handle) {
  while (::fsync(handle) != 0) {
    if (errno != EINTR) return lastError();
  }
  return 0;
}

SysError PosixFileSystem::close(FileHandle handle) {
  // Not retried on EINTR: on Linux the descriptor is gone either way.
  return ::close(handle) == 0 ? 0 : lastError();
}

SysError PosixFileSystem::replace(FolderHandle folder, const std::string& from, const std::string& to) {
  // Once renamed, the temporary file's name may be anyone's: the record goes with the rename.
  const HeldSignals held;
  if (::renameat(folder, from.c_str(), folder, to.c_str()) != 0) return lastError();
  forgetTempFile();
  return 0;
}

SysError PosixFileSystem::syncDirectory(FolderHandle folder) {
  while (::fsync(folder) != 0) {
    if (errno == EINVAL) return 0;  // a file system that cannot sync directories has nothing to make durable
    if (errno != EINTR) return lastError();
  }
  return 0;
}

}  // namespace tidyans
