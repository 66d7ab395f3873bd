// The DOS directory search (find first, find next, attribute 0) over a Linux directory.
#include "stripper/dos_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <algorithm>
#include <utility>

#include "common/dos_mask.h"

namespace tidyans {
namespace {

std::string upperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

bool isOrdinaryFile(DIR* directory, const dirent& entry) {
  if (entry.d_type == DT_REG) return true;
  if (entry.d_type != DT_UNKNOWN) return false;
  struct stat st {};
  return ::fstatat(::dirfd(directory), entry.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

DosSearch::DosSearch(std::string baseDirectory) : base_(std::move(baseDirectory)) {}

bool DosSearch::findFirst(std::string_view mask, std::string& name) {
  names_.clear();
  next_ = 0;
  const std::size_t slash = mask.rfind('/');
  const std::string_view pattern = slash == std::string_view::npos ? mask : mask.substr(slash + 1);
  std::string directory = base_;
  if (slash != std::string_view::npos) {
    const std::string_view part = mask.substr(0, slash + 1);
    directory = part.front() == '/' ? std::string(part) : base_ + "/" + std::string(part);
  }
  if (pattern.empty()) return false;
  // A name without wildcards is the entry of exactly that name, whatever it is (the strip refuses what it cannot
  // take); only where there is none does it match without regard to case, as in DOS.
  struct stat st {};
  if (!dosrules::hasWildcard(pattern) && ::lstat((directory + "/" + std::string(pattern)).c_str(), &st) == 0) {
    names_.emplace_back(pattern);
    return findNext(name);
  }

  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return false;
  // Bounded by the directory's size; readdir returns each entry once.
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view entryName(entry->d_name);
    if (entryName.empty() || entryName.front() == '.') continue;
    if (dosrules::maskMatches(pattern, entryName) && isOrdinaryFile(dir, *entry)) names_.emplace_back(entryName);
  }
  ::closedir(dir);

  // Sorted by the upper-case name, as DOS shows names; the name itself breaks ties.
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(names_.size());
  for (std::string& found : names_) keyed.emplace_back(upperCase(found), std::move(found));
  std::sort(keyed.begin(), keyed.end());
  for (std::size_t i = 0; i < keyed.size(); ++i) names_[i] = std::move(keyed[i].second);
  return findNext(name);
}

bool DosSearch::findNext(std::string& name) {
  if (next_ >= names_.size()) return false;
  name = names_[next_++];
  return true;
}

}  // namespace tidyans
