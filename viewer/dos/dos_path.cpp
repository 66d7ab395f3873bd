// Case-blind lookup of DOS names, one path component at a time.
#include "viewer/dos/dos_path.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "viewer/dos/dos_names.h"
#include "viewer/dos/folder_listings.h"

namespace scenova {

namespace fs = std::filesystem;

namespace {

// DOS keeps 8 characters of a base name and 3 of an extension and drops the rest.
std::string shortForm(const std::string& component) {
  if (component == "." || component == "..") return component;
  const size_t dot = component.find('.');
  std::string shortName = component.substr(0, std::min(dot, size_t{8}));
  if (dot != std::string::npos) shortName += "." + component.substr(dot + 1, 3);
  return shortName;
}

// One lookup. Paths are kept relative to the base folder (empty: the current directory) and
// the file system is asked about base / path. The entries of the folders searched case-blind come
// from `listings`, which reads each folder once while it stays as it was: without that, a long
// name could make one command read a large folder once for every component.
class Lookup {
 public:
  Lookup(fs::path base, FolderListings& listings) : base_(std::move(base)), listings_(listings) {}

  fs::path on(const fs::path& path) const { return base_.empty() || path.is_absolute() ? path : base_ / path; }

  // The entry of `dir` that `component` names: the exact name if it exists, else the
  // alphabetically first name equal to it but for case, so the choice does not depend on the
  // order in which the directory lists its entries.
  std::optional<fs::path> findEntry(const fs::path& dir, const std::string& component) {
    std::error_code ec;
    const fs::path exact = dir / component;
    if (fs::exists(fs::symlink_status(on(exact), ec))) return exact;
    const std::string* entry = listings_.find(on(dir), component);
    if (entry == nullptr) return std::nullopt;
    return dir / *entry;
  }

  // "." stays in the folder and ".." leaves a folder named before it, as DOS reads them, so the
  // path does not grow with every "DIR\.." of a name.
  bool stepsInPlace(fs::path& path, const std::string& component) const {
    if (component == ".") return true;
    if (component != ".." || path.empty() || path == "/" || path.filename() == "..") return false;
    std::error_code ec;
    if (!fs::is_directory(on(path), ec)) return false;
    path = path.parent_path();
    return true;
  }

 private:
  fs::path base_;
  FolderListings& listings_;
};

std::optional<fs::path> resolve(const fs::path& base, std::string_view name, bool belowBase, FolderListings& listings) {
  name = withoutDrive(name);
  if (name.empty()) return std::nullopt;
  fs::path path;
  Lookup lookup(base, listings);
  if (isDosSeparator(name.front())) {
    if (belowBase) return std::nullopt;
    path = "/";
  }
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = name.size();
    const std::string component(name.substr(start, end - start));
    start = end + 1;
    if (component.empty()) continue;  // doubled or leading separators
    if (lookup.stepsInPlace(path, component)) continue;
    // ".." from the base folder itself climbs out of it.
    if (belowBase && component == "..") return std::nullopt;
    std::optional<fs::path> next = lookup.findEntry(path, component);
    // A long name reaches the file DOS would have opened: its 8.3 form.
    if (!next && shortForm(component) != component) next = lookup.findEntry(path, shortForm(component));
    if (!next) return std::nullopt;
    path = std::move(*next);
  }
  if (path.empty() || path == "/") return std::nullopt;
  // A trailing separator names a folder, never a file.
  std::error_code ec;
  if (isDosSeparator(name.back()) && !fs::is_directory(lookup.on(path), ec)) return std::nullopt;
  return lookup.on(path);
}

}  // namespace

std::optional<fs::path> resolveDosName(std::string_view name, const fs::path& folder) {
  FolderListings listings;
  return resolve(folder, name, false, listings);
}

std::optional<fs::path> resolveDosNameBelow(const fs::path& folder, std::string_view name, FolderListings* listings) {
  FolderListings ownListings;
  return resolve(folder, name, true, listings ? *listings : ownListings);
}

}  // namespace scenova
