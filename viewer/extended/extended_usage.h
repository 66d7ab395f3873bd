// In the default mode: counts a file's commands that only the extended mode draws, for the one
// line on standard error that says so.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/core/script_command.h"

namespace scenova {

class ExtendedUsage {
 public:
  void note(const ScriptCommand& cmd);
  void reset() { *this = ExtendedUsage{}; }
  uint32_t count() const { return count_; }
  // "NAME: 412 commands need --extended (l, w)", letters in the order of first use (level 1
  // with its digit, "1T"); empty when the file has none.
  std::string report(std::string_view fileName) const;

 private:
  uint32_t count_ = 0;
  std::vector<std::string> letters_;
};

}  // namespace scenova
