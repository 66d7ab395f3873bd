// The DOS directory search (find first, find next with attribute 0) over a Linux directory:
// ordinary files only, names matched case-insensitively against a DOS mask, in sorted order, and
// of names that differ only in case (one file to DOS) only the first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace scenova {

// A mask split as DOS splits it. The drive letter is dropped and backslashes become slashes;
// directory keeps its trailing separator and is empty for the current directory.
struct DosMask {
  std::string directory;
  std::string pattern;
};
DosMask splitDosMask(std::string_view mask);

// A drive letter dropped, backslashes turned into slashes: how a DOS path is opened here.
std::string dosPathToLocal(std::string_view path);

class DosSearch {
 public:
  // Lists the mask's directory once; true when there is a first match.
  bool findFirst(std::string_view mask);
  bool findNext();

  // The current match: its real name (no directory) and its size as the directory gives it.
  const std::string& foundName() const { return matches_[index_].name; }
  uint32_t fileSize() const { return matches_[index_].size; }
  // The directory part of the mask, ready to have a found name appended.
  const std::string& directory() const { return directory_; }

  // The names that findFirst left out, each for an earlier one by byte order that differs from
  // it only in case, in sorted order.
  struct LeftOut {
    std::string name;
    std::string keptName;
  };
  const std::vector<LeftOut>& leftOut() const { return leftOut_; }

 private:
  struct Match {
    std::string name;
    uint32_t size;
  };
  void leaveOutCaseTwins();

  std::string directory_;
  std::vector<Match> matches_;
  std::vector<LeftOut> leftOut_;
  size_t index_ = 0;
};

}  // namespace scenova
