// DOS file masks: "*" and "?" in a name and an extension, compared without regard to case.
#pragma once

#include <string_view>

namespace tidyans {

// True when `name` (a bare name) matches `mask` (a bare mask, no directory).
//
// As in DOS, name and extension are matched apart, split at the last dot: "*.*" matches every name, also one
// without a dot, while "*" matches only names without an extension. "?" matches one character, or nothing
// where the name's part has ended ("A.AN?" matches "A.AN" and "A.ANS"). "*" matches any run within its part.
bool maskMatches(std::string_view mask, std::string_view name);

// True when a mask holds "*" or "?"; one without them names a single file.
bool hasWildcard(std::string_view mask);

}  // namespace tidyans
