// DOS text reading over a POSIX file descriptor, one block at a time.
#include "viewer/dos/dos_text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace scenova {

namespace {
constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kCtrlZ = 26;
}  // namespace

bool DosTextFile::open(const std::string& path) {
  close();
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ended_ = fd_ < 0;
  pos_ = end_ = block_.data();
  return fd_ >= 0;
}

void DosTextFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  ended_ = true;
  pos_ = end_ = block_.data();
}

bool DosTextFile::refill() {
  while (!ended_) {
    const ssize_t n = ::read(fd_, block_.data(), block_.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {  // the end, or a read error, which DOS text reading also treats as the end
      ended_ = true;
      break;
    }
    uint8_t* last = block_.data() + n;
    if (void* z = std::memchr(block_.data(), kCtrlZ, static_cast<size_t>(n))) {
      last = static_cast<uint8_t*>(z);
      ended_ = true;
    }
    last = std::remove(block_.data(), last, kCarriageReturn);
    if (last != block_.data()) {
      pos_ = block_.data();
      end_ = last;
      return true;
    }
  }
  return false;
}

}  // namespace scenova
