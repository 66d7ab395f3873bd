// Unnamed files (O_TMPFILE) linked in when complete, hidden names renamed.
#include "viewer/output/gif/pending_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace scenova {

namespace {

constexpr int kNameTries = 100;

bool failed(std::string* error) {
  if (error != nullptr) *error = std::strerror(errno);
  return false;
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// FOLDER/.NAME.PID-N.part: hidden, and of this run alone.
std::string hiddenName(const std::string& path, int n) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  return folder + "." + path.substr(slash + 1) + "." + std::to_string(::getpid()) + "-" + std::to_string(n) + ".part";
}

std::string procPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

}  // namespace

PendingFile::~PendingFile() {
  if (!hidden_.empty()) ::unlink(hidden_.c_str());
  if (fd_ >= 0) ::close(fd_);
}

bool PendingFile::open(const std::string& path, std::string* error, Hiding hiding) {
  path_ = path;
#ifdef O_TMPFILE
  if (hiding == Hiding::kUnnamed) {
    fd_ = ::open(folderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // Linked in through /proc when complete: without it, a hidden name from the start.
    if (fd_ >= 0 && ::access(procPath(fd_).c_str(), F_OK) == 0) return true;
    if (fd_ >= 0) {
      ::close(fd_);
      fd_ = -1;
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
      return failed(error);  // the folder cannot be written to
    }
  }
#endif
  for (int n = 0; n < kNameTries; ++n) {
    const std::string name = hiddenName(path, n);
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      hidden_ = name;
      return true;
    }
    if (errno != EEXIST) break;
  }
  return failed(error);
}

bool PendingFile::nameHidden(std::string* error) {
  for (int n = 0; n < kNameTries; ++n) {
    const std::string name = hiddenName(path_, n);
    if (::linkat(AT_FDCWD, procPath(fd_).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      hidden_ = name;
      return true;
    }
    if (errno != EEXIST) break;
  }
  return failed(error);
}

// A link cannot replace a file: the unnamed file gets a hidden name first, which rename moves over.
bool PendingFile::keep(std::string* error) {
  if (hidden_.empty() && !nameHidden(error)) return false;
  if (::rename(hidden_.c_str(), path_.c_str()) != 0) return failed(error);
  hidden_.clear();
  ::close(fd_);
  fd_ = -1;
  return true;
}

}  // namespace scenova
