// Reading a file over a POSIX file descriptor, one block at a time.
#include "viewer/core/file_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace scenova {

bool FileSource::open(const std::string& path) {
  close();
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  openError_ = fd_ < 0 ? errno : 0;
  ended_ = fd_ < 0;
  pos_ = end_ = block_.data();
  return fd_ >= 0;
}

void FileSource::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  ended_ = true;
  pos_ = end_ = block_.data();
}

bool FileSource::refill() {
  while (!ended_) {
    const ssize_t n = ::read(fd_, block_.data(), block_.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {  // the end, or a read error, which DOS text reading also treats as the end
      ended_ = true;
      break;
    }
    pos_ = block_.data();
    end_ = block_.data() + n;
    return true;
  }
  return false;
}

}  // namespace scenova
