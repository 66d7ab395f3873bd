// Directory listing and DOS wildcard matching.
#include "viewer/dos_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

namespace scenova {

namespace {

// Both sides go through unsigned char because std::tolower is undefined for negative char values,
// so bytes above 127 still compare case-insensitively.
bool sameLetter(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Iterative glob matching: on a mismatch, retry from one character further after the last '*'.
bool globMatches(std::string_view p, std::string_view n) {
  // starP is the pattern index of the last '*' seen (npos until there is one), and starN is the
  // name index that star's match currently ends at.
  size_t pi = 0, ni = 0, starP = std::string_view::npos, starN = 0;
  while (ni < n.size()) {
    // '?' takes any one character; any other non-star pattern character must equal the name's
    // character, ignoring case.
    if (pi < p.size() && (p[pi] == '?' || (p[pi] != '*' && sameLetter(p[pi], n[ni])))) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      // A star first matches nothing; the pattern moves on past it and the name stays where it is.
      starP = pi++;
      starN = ni;
    } else if (starP != std::string_view::npos) {
      // Backtrack: the last star swallows one more name character. For "*.TXT" against "A.TXT",
      // 'A' fails against '.', so the star takes 'A' and ".TXT" then matches.
      pi = starP + 1;
      ni = ++starN;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  // The name is used up; the match holds only if the rest of the pattern was nothing but stars,
  // which the line above skips.
  return pi == p.size();
}

}  // namespace

// A leading drive such as "C:" is dropped and backslashes become slashes, so C:\ART\X.RIP turns
// into /ART/X.RIP.
std::string dosPathToLocal(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
    path.remove_prefix(2);
  std::string local(path);
  std::replace(local.begin(), local.end(), '\\', '/');
  return local;
}

DosMask splitDosMask(std::string_view mask) {
  const std::string local = dosPathToLocal(mask);
  const size_t slash = local.rfind('/');
  // With no slash, the directory is empty, which findFirst reads as the current directory.
  if (slash == std::string::npos) return {"", local};
  // The directory keeps its trailing slash.
  return {local.substr(0, slash + 1), local.substr(slash + 1)};
}

bool dosNameMatches(std::string_view pattern, std::string_view name) {
  if (globMatches(pattern, name)) return true;
  // The glob alone cannot match "README" with "README.*", because the '.' must match a character.
  // A dotless name is therefore tried again against the pattern without its ".*".
  const bool endsInDotStar = pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*";
  return endsInDotStar && name.find('.') == std::string_view::npos &&
         globMatches(pattern.substr(0, pattern.size() - 2), name);
}

bool DosSearch::findFirst(std::string_view mask) {
  const DosMask parts = splitDosMask(mask);
  directory_ = parts.directory;
  matches_.clear();
  index_ = 0;
  DIR* dir = ::opendir(directory_.empty() ? "." : directory_.c_str());
  if (dir == nullptr) return false;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    // Every name starting with '.' is skipped, including "." and "..".
    if (name.empty() || name[0] == '.' || !dosNameMatches(parts.pattern, name)) continue;
    struct stat st {};
    // Not following links: a symbolic link is not an ordinary file.
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
      continue;
    matches_.push_back({std::string(name), static_cast<uint32_t>(st.st_size)});  // 32-bit, as DOS
  }
  ::closedir(dir);
  // Sorting by name makes the order independent of readdir's order; findNext walks this sorted
  // list.
  std::sort(matches_.begin(), matches_.end(), [](const Match& a, const Match& b) { return a.name < b.name; });
  return !matches_.empty();
}

bool DosSearch::findNext() {
  // index_ stops at size(), so further calls keep returning false.
  if (index_ >= matches_.size()) return false;
  ++index_;
  return index_ < matches_.size();
}

}  // namespace scenova
