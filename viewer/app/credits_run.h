// --info: the SAUCE fields of every matching file on standard output, in place of the pictures.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

namespace scenova {

// Returns the file count, as the file loop counts: every match.
int16_t printCredits(std::string_view mask, std::ostream& out);

}  // namespace scenova
