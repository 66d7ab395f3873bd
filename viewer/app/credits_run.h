// --info: the SAUCE fields of every matching file on standard output, in place of the pictures.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>

namespace scenova {

// The masks in the order given. Returns the file count, as the file loop counts: every match.
int16_t printCredits(std::span<const std::string> masks, std::ostream& out);

}  // namespace scenova
