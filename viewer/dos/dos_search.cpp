// Directory listing, matched with the DOS mask matcher both programs share.
#include "viewer/dos/dos_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <utility>

#include "common/dos_mask.h"
#include "viewer/dos/dos_names.h"
#include "viewer/dos/dos_path.h"

namespace scenova {

std::string dosPathToLocal(std::string_view path) {
  std::string local(withoutDrive(path));
  std::replace(local.begin(), local.end(), '\\', '/');
  return local;
}

DosMask splitDosMask(std::string_view mask) {
  const std::string local = dosPathToLocal(mask);
  const size_t slash = local.rfind('/');
  if (slash == std::string::npos) return {"", local};
  return {local.substr(0, slash + 1), local.substr(slash + 1)};
}

bool DosSearch::findFirst(std::string_view mask) {
  const DosMask parts = splitDosMask(mask);
  directory_ = parts.directory;
  // A directory written for DOS (ART\ for art/) is found as the icon names are, case-blind.
  if (directory_.size() > 1) {
    if (const auto resolved = resolveDosName(std::string_view(directory_).substr(0, directory_.size() - 1)))
      directory_ = resolved->string() + "/";
  }
  matches_.clear();
  leftOut_.clear();
  index_ = 0;
  DIR* dir = ::opendir(directory_.empty() ? "." : directory_.c_str());
  if (dir == nullptr) return false;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.empty() || name[0] == '.' || !dosrules::maskMatches(parts.pattern, name)) continue;
    struct stat st {};
    // Not following links: a symbolic link is not an ordinary file.
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    matches_.push_back({std::string(name), static_cast<uint32_t>(st.st_size)});  // 32-bit, as DOS
  }
  ::closedir(dir);
  std::sort(matches_.begin(), matches_.end(), [](const Match& a, const Match& b) { return a.name < b.name; });
  leaveOutCaseTwins();
  return !matches_.empty();
}

// Names that differ only in case are one file to DOS: the first by byte order stays (as icon names
// are chosen), the others are left out and remembered with the name kept in their place.
void DosSearch::leaveOutCaseTwins() {
  std::map<std::string, std::string> keptByUpperName;
  std::vector<Match> kept;
  kept.reserve(matches_.size());
  for (Match& match : matches_) {
    std::string upper = match.name;
    std::transform(upper.begin(), upper.end(), upper.begin(), asciiUpper);
    const auto [at, isNew] = keptByUpperName.try_emplace(std::move(upper), match.name);
    if (isNew)
      kept.push_back(std::move(match));
    else
      leftOut_.push_back({std::move(match.name), at->second});
  }
  matches_ = std::move(kept);
}

bool DosSearch::findNext() {
  if (index_ >= matches_.size()) return false;
  ++index_;
  return index_ < matches_.size();
}

}  // namespace scenova
