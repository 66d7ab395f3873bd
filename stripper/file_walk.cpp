// The file walk: the file an argument names, or every ordinary file its mask matches, stripped in turn.
#include "stripper/file_walk.h"

#include <filesystem>
#include <string>

#include "common/dos_mask.h"
#include "stripper/command_line.h"
#include "stripper/file_strip.h"
#include "stripper/texts.h"

namespace tidyans {
namespace {

// The temporary file would be stripped into itself; any spelling of its name is the same file under DOS.
bool isTempName(std::string_view name) {
  if (name.size() != kTempName.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = (name[i] >= 'a' && name[i] <= 'z') ? static_cast<char>(name[i] - 'a' + 'A') : name[i];
    if (c != kTempName[i]) return false;
  }
  return true;
}

bool nextCandidate(DosSearch& search, std::string& name) {
  // Bounded by the names the search took at its start.
  while (search.findNext(name)) {
    if (!isTempName(name)) return true;
  }
  return false;
}

}  // namespace

bool walkFiles(std::string_view mask, DosSearch& search, FileSystem& files, TextScreen& screen, ByteSink& errors,
               std::set<std::string>& done) {
  const std::size_t slash = mask.rfind('/');
  const std::string folder(mask.substr(0, slash == std::string_view::npos ? 0 : slash + 1));
  std::string_view pattern = mask.substr(folder.size());
  // The DOS search took the first 79 characters of a mask; a file name is taken whole.
  if (dosrules::hasWildcard(pattern)) pattern = pattern.substr(0, kSearchMaskMax);
  std::string name;
  bool found = search.findFirst(folder + std::string(pattern), name);
  if (found && isTempName(name)) found = nextCandidate(search, name);
  if (!found || name.empty()) {
    screen.write(kNoFilesFound);
    screen.lineEnd();
    return false;
  }
  // The search hands out each name once; `done` also keeps a file that two masks match from being stripped
  // twice, which could remove a sequence that only the first strip made.
  bool everyFileStripped = true;
  do {
    const std::string path = std::filesystem::path(folder + name).lexically_normal().string();
    if (done.insert(path).second && !stripFile(folder, name, files, screen, errors)) everyFileStripped = false;
  } while (nextCandidate(search, name));
  return everyFileStripped;
}

}  // namespace tidyans
