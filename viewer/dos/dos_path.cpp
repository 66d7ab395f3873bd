// Case-blind lookup of DOS names, one path component at a time.
#include "viewer/dos/dos_path.h"

#include <algorithm>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace scenova {

namespace fs = std::filesystem;

namespace {

char foldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// DOS keeps 8 characters of a base name and 3 of an extension and drops the rest.
std::string shortForm(const std::string& component) {
  if (component == "." || component == "..") return component;
  const size_t dot = component.find('.');
  std::string shortName = component.substr(0, std::min(dot, size_t{8}));
  if (dot != std::string::npos) shortName += "." + component.substr(dot + 1, 3);
  return shortName;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (foldCase(a[i]) != foldCase(b[i])) return false;
  return true;
}

// The entries of the folders searched case-blind during one lookup, each folder read once.
// Without it, a long name could make one command read a large folder once for every component.
using Listings = std::map<fs::path, std::vector<std::string>>;

const std::vector<std::string>& listingOf(const fs::path& dir, Listings& listings) {
  auto [listing, fresh] = listings.try_emplace(dir);
  std::error_code ec;
  if (fresh)
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
         it.increment(ec))
      listing->second.push_back(it->path().filename().string());
  return listing->second;
}

// The entry of `dir` that `component` names: the exact name if it exists, else the
// alphabetically first name equal to it but for case, so the choice does not depend on the
// order in which the directory lists its entries.
std::optional<fs::path> findEntry(const fs::path& dir, const std::string& component, Listings& listings) {
  std::error_code ec;
  const fs::path exact = dir / component;
  if (fs::exists(fs::symlink_status(exact, ec))) return exact;
  const std::string* best = nullptr;
  for (const std::string& entry : listingOf(dir, listings))
    if (sameIgnoringCase(entry, component) && (best == nullptr || entry < *best)) best = &entry;
  if (best == nullptr) return std::nullopt;
  return dir / *best;
}

// "." stays in the folder and ".." leaves a folder named before it, as DOS reads them, so the
// path does not grow with every "DIR\.." of a name.
bool stepsInPlace(fs::path& path, const std::string& component) {
  if (component == ".") return true;
  if (component != ".." || path.empty() || path == "/" || path.filename() == "..") return false;
  std::error_code ec;
  if (!fs::is_directory(path, ec)) return false;
  path = path.parent_path();
  return true;
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

std::optional<fs::path> resolve(std::string_view name, bool belowCurrentDirectory) {
  if (name.size() >= 2 && name[1] == ':' && isAsciiLetter(name[0])) name.remove_prefix(2);  // drive
  if (name.empty()) return std::nullopt;
  fs::path path;
  Listings listings;
  if (isSeparator(name.front())) {
    if (belowCurrentDirectory) return std::nullopt;
    path = "/";
  }
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = name.size();
    const std::string component(name.substr(start, end - start));
    start = end + 1;
    if (component.empty()) continue;  // doubled or leading separators
    if (stepsInPlace(path, component)) continue;
    // ".." from the current directory itself climbs out of it.
    if (belowCurrentDirectory && component == "..") return std::nullopt;
    std::optional<fs::path> next = findEntry(path, component, listings);
    // A long name reaches the file DOS would have opened: its 8.3 form.
    if (!next && shortForm(component) != component) next = findEntry(path, shortForm(component), listings);
    if (!next) return std::nullopt;
    path = std::move(*next);
  }
  if (path.empty() || path == "/") return std::nullopt;
  // A trailing separator names a folder, never a file.
  std::error_code ec;
  if (isSeparator(name.back()) && !fs::is_directory(path, ec)) return std::nullopt;
  return path;
}

}  // namespace

std::optional<fs::path> resolveDosName(std::string_view name) { return resolve(name, false); }

std::optional<fs::path> resolveDosNameBelowCurrentDirectory(std::string_view name) { return resolve(name, true); }

}  // namespace scenova
