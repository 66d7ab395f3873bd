// One search per mask, kept.
#include "viewer/app/found_files.h"

namespace scenova {

// Each mask gets its own search and its own entry, even when it finds nothing, so callers can
// report it; the directory and left-out twins are read once the search is done.
FoundFiles findFiles(std::span<const std::string> masks) {
  FoundFiles found;
  for (const std::string& mask : masks) {
    DosSearch search;
    MaskMatches matches{mask, {}, {}, {}};
    for (bool any = search.findFirst(mask); any; any = search.findNext())
      matches.files.push_back({search.foundName(), search.fileSize()});
    matches.directory = search.directory();
    matches.leftOut = search.leftOut();
    found.push_back(std::move(matches));
  }
  return found;
}

// Flattened mask after mask; a name found by two masks appears twice.
std::vector<std::string> foundNames(const FoundFiles& found) {
  std::vector<std::string> names;
  for (const MaskMatches& matches : found)
    for (const FoundFile& file : matches.files) names.push_back(file.name);
  return names;
}

}  // namespace scenova
