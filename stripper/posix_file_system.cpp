// The file layer over the POSIX calls; every name is taken relative to the working directory's descriptor.
#include "stripper/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "stripper/temp_record.h"

namespace tidyans {
namespace {

SysError lastError() { return errno != 0 ? errno : EIO; }

}  // namespace

PosixFileSystem::PosixFileSystem(const std::string& directory)
    : directory_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      openError_(directory_ < 0 ? lastError() : 0) {}

PosixFileSystem::~PosixFileSystem() {
  if (directory_ >= 0) ::close(directory_);
}

SysError PosixFileSystem::openForUpdate(const std::string& name, FileHandle& handle, SourceInfo& info) {
  if (directory_ < 0) return openError_;
  // Look before opening: opening a device or a FIFO by name could have effects of its own.
  struct stat st {};
  if (::fstatat(directory_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return lastError();
  if (S_ISLNK(st.st_mode)) return ELOOP;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return EACCES;
  constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  int fd = ::openat(directory_, name.c_str(), O_RDWR | kFlags);
  // A write-protected disk shows at the first write, as it did on DOS, not as a file that is not there.
  if (fd < 0 && errno == EROFS) fd = ::openat(directory_, name.c_str(), O_RDONLY | kFlags);
  if (fd < 0) return lastError();
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const SysError error = S_ISREG(st.st_mode) ? lastError() : EACCES;
    ::close(fd);
    return error;
  }
  handle = fd;
  info = SourceInfo{st.st_mode, st.st_uid, st.st_gid};
  return 0;
}

SysError PosixFileSystem::createTemp(const std::string& name, FileHandle& handle) {
  if (directory_ < 0) return openError_;
  // Never through an existing entry: it is the user's file, or a link to one.
  const HeldSignals held;
  const int fd = ::openat(directory_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return lastError();
  if (!recordTempFile(directory_, name.c_str())) {
    ::unlinkat(directory_, name.c_str(), 0);
    ::close(fd);
    return ENAMETOOLONG;
  }
  handle = fd;
  return 0;
}

SysError PosixFileSystem::removeTemp(const std::string& name) {
  if (directory_ < 0) return openError_;
  const HeldSignals held;
  if (::unlinkat(directory_, name.c_str(), 0) != 0) return lastError();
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

SysError PosixFileSystem::replace(const std::string& from, const std::string& to) {
  if (directory_ < 0) return openError_;
  // Once renamed, the temporary file's name may be anyone's: the record goes with the rename.
  const HeldSignals held;
  if (::renameat(directory_, from.c_str(), directory_, to.c_str()) != 0) return lastError();
  forgetTempFile();
  return 0;
}

SysError PosixFileSystem::syncDirectory() {
  if (directory_ < 0) return openError_;
  while (::fsync(directory_) != 0) {
    if (errno == EINVAL) return 0;  // a file system that cannot sync directories has nothing to make durable
    if (errno != EINTR) return lastError();
  }
  return 0;
}

}  // namespace tidyans
