// A file written with no name in its folder (or, where the file system cannot do that, a hidden
// one) and given its name only when complete: a run that fails or stops leaves no part of it, and
// with no name even a killed run leaves nothing. Made with the user's umask, like any file.
#pragma once

#include <string>

namespace scenova {

class PendingFile {
 public:
  enum class Hiding { kUnnamed, kHiddenName };

  PendingFile() = default;
  ~PendingFile();  // the file is dropped unless kept
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // Opens the file that will become path; false with the reason in *error when it cannot.
  bool open(const std::string& path, std::string* error, Hiding hiding = Hiding::kUnnamed);
  // The descriptor to write to (kept by this object).
  int fd() const { return fd_; }
  // Gives the written file its name, replacing any file of that name.
  bool keep(std::string* error);

 private:
  bool nameHidden(std::string* error);  // an unnamed file gets a hidden name

  std::string path_;
  std::string hidden_;  // the hidden name while there is one
  int fd_ = -1;
};

}  // namespace scenova
