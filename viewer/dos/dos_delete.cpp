// Deleting one ordinary file, refusing read-only ones.
#include "viewer/dos/dos_delete.h"

#include <sys/stat.h>
#include <unistd.h>

namespace scenova {

bool deleteDosFile(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if ((st.st_mode & S_IWUSR) == 0) return false;
  return ::unlink(path.c_str()) == 0;
}

}  // namespace scenova
