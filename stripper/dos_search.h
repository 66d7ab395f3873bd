// The DOS directory search (find first, find next, attribute 0) over a Linux directory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tidyans {

// Finds the ordinary files a mask matches: no directories, symbolic links, devices or dot files (the hidden
// files of Linux). The mask may name a directory ("art/*.ANS"); the names found are bare, without it.
// The names are taken when the search starts and handed out sorted without regard to case. A mask without
// wildcards finds the entry of exactly its name, of any kind, where there is one.
class DosSearch {
 public:
  // Relative directories of masks are taken from `baseDirectory`.
  explicit DosSearch(std::string baseDirectory = ".");

  // False when nothing matches or the directory cannot be read.
  bool findFirst(std::string_view mask, std::string& name);
  // False when no name is left.
  bool findNext(std::string& name);

 private:
  std::string base_;
  std::vector<std::string> names_;
  std::size_t next_ = 0;
};

}  // namespace tidyans
