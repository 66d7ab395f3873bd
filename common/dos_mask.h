// DOS file masks: "*" and "?" in a name and an extension, compared without regard to case. The one
// matcher of both programs' directory searches, so that a mask finds the same names in each.
#pragma once

#include <string_view>

namespace dosrules {

// True when `name` (a bare name) matches `mask` (a bare mask, no directory).
//
// As in DOS, name and extension are matched apart, split at the last dot: "*.*" matches every name, also
// one without a dot, while "*" and "*." match only names without an extension. "?" matches one character,
// or nothing where the name's part has ended ("A.AN?" matches "A.AN" and "A.ANS"). "*" matches any run
// within its part, also past the 8 and 3 characters of a DOS name, since Linux names are longer. Case is
// folded for ASCII letters only, never by the locale. A "*" or "?" in the mask is always a wildcard: a
// name may hold those characters too, and "*.ANS" matches "*Y.ANS" as it matches "XY.ANS".
bool maskMatches(std::string_view mask, std::string_view name);

// True when a mask holds "*" or "?"; one without them names a single file.
bool hasWildcard(std::string_view mask);

}  // namespace dosrules
