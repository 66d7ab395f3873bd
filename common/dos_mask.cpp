// DOS file masks: "*" and "?" in a name and an extension, compared without regard to case.
#include "common/dos_mask.h"

#include <cstddef>
#include <utility>

namespace dosrules {
namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Name and extension, split at the last dot; either may be empty.
std::pair<std::string_view, std::string_view> splitAtLastDot(std::string_view text) {
  const std::size_t dot = text.rfind('.');
  if (dot == std::string_view::npos) return {text, std::string_view{}};
  return {text.substr(0, dot), text.substr(dot + 1)};
}

// Wildcard match of one part. On a mismatch it retries one character further after the last "*"
// only, so the work is bounded by pattern length times text length.
bool partMatches(std::string_view pattern, std::string_view text) {
  std::size_t p = 0;
  std::size_t t = 0;
  std::size_t starAt = std::string_view::npos;
  std::size_t starText = 0;
  while (t < text.size()) {
    // A "*" of the mask is never taken as the letter "*" of a name: it would then not stretch.
    if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && upper(pattern[p]) == upper(text[t])))) {
      ++p;
      ++t;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      starText = t;
    } else if (starAt != std::string_view::npos) {
      p = starAt + 1;
      t = ++starText;
    } else {
      return false;
    }
  }
  // Once the text has ended, "?" matches nothing, like the blank padding of a DOS name.
  while (p < pattern.size() && (pattern[p] == '*' || pattern[p] == '?')) ++p;
  return p == pattern.size();
}

}  // namespace

bool maskMatches(std::string_view mask, std::string_view name) {
  const auto [maskBase, maskExtension] = splitAtLastDot(mask);
  const auto [nameBase, nameExtension] = splitAtLastDot(name);
  return partMatches(maskBase, nameBase) && partMatches(maskExtension, nameExtension);
}

bool hasWildcard(std::string_view mask) { return mask.find_first_of("*?") != std::string_view::npos; }

}  // namespace dosrules
