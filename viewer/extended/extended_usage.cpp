// The count and the letters of the extended-only commands a file used.
#include "viewer/extended/extended_usage.h"

#include <algorithm>

#include "viewer/extended/extended_letters.h"

namespace scenova {

void ExtendedUsage::note(const ScriptCommand& cmd) {
  // Every other command is ignored, so neither the count nor the letter list ever includes it.
  if (!drawnOnlyWhenExtended(cmd.level, cmd.letter)) return;
  // The count stops at UINT32_MAX instead of wrapping to 0.
  if (count_ < UINT32_MAX) ++count_;
  std::string name = cmd.level == 0 ? std::string() : std::to_string(cmd.level);
  name += static_cast<char>(cmd.letter);
  // The linear search keeps each name once, in order of first use.
  if (std::find(letters_.begin(), letters_.end(), name) == letters_.end()) letters_.push_back(name);
}

std::string ExtendedUsage::report(std::string_view fileName) const {
  if (count_ == 0) return {};
  // One use reads "F: 1 command needs --extended (l)"; two or more read "commands need".
  std::string line = std::string(fileName) + ": " + std::to_string(count_) +
                     (count_ == 1 ? " command needs" : " commands need") + " --extended (";
  for (std::size_t i = 0; i < letters_.size(); ++i) line += (i ? ", " : "") + letters_[i];
  return line + ")";
}

}  // namespace scenova
