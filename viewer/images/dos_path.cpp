// Case-blind lookup of DOS names, one path component at a time.
#include "viewer/images/dos_path.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace scenova {

namespace fs = std::filesystem;

namespace {

char foldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (foldCase(a[i]) != foldCase(b[i])) return false;
  return true;
}

// DOS keeps 8 characters of a base name and 3 of an extension and drops the rest.
std::string shortForm(const std::string& component) {
  if (component == "." || component == "..") return component;
  const size_t dot = component.find('.');
  std::string shortName = component.substr(0, std::min(dot, size_t{8}));
  if (dot != std::string::npos) shortName += "." + component.substr(dot + 1, 3);
  return shortName;
}

// The entry of `dir` that `component` names: the exact name if it exists, else the
// alphabetically first name equal to it but for case, so the choice does not depend on the
// order in which the directory lists its entries.
std::optional<fs::path> findEntry(const fs::path& dir, const std::string& component) {
  std::error_code ec;
  const fs::path exact = dir / component;
  if (fs::exists(fs::symlink_status(exact, ec))) return exact;
  std::optional<std::string> best;
  for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (sameIgnoringCase(entry, component) && (!best || entry < *best)) best = entry;
  }
  if (!best) return std::nullopt;
  return dir / *best;
}

}  // namespace

std::optional<fs::path> resolveDosName(std::string_view name) {
  if (name.size() >= 2 && name[1] == ':' && isAsciiLetter(name[0])) name.remove_prefix(2);  // drive
  if (name.empty()) return std::nullopt;
  fs::path path;
  if (name.front() == '\\' || name.front() == '/') path = "/";
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = name.size();
    const std::string component(name.substr(start, end - start));
    start = end + 1;
    if (component.empty()) continue;  // doubled or leading separators
    std::optional<fs::path> next = findEntry(path, component);
    // A long name reaches the file DOS would have opened: its 8.3 form.
    if (!next && shortForm(component) != component) next = findEntry(path, shortForm(component));
    if (!next) return std::nullopt;
    path = std::move(*next);
  }
  if (path.empty() || path == "/") return std::nullopt;
  // A trailing separator names a folder, never a file.
  std::error_code ec;
  if ((name.back() == '\\' || name.back() == '/') && !fs::is_directory(path, ec)) return std::nullopt;
  return path;
}

}  // namespace scenova
