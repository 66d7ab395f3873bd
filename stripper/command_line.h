// The command line, judged by its first word.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tidyans {

inline constexpr std::size_t kMaskMax = 255;         // what the program keeps of the mask
inline constexpr std::size_t kSearchMaskMax = 79;    // what the directory search uses of it

// The arguments as one command line, joined by spaces.
std::string joinArguments(int argc, const char* const* argv);

// The first run of characters above the space character, cut to kMaskMax; none when there is none.
std::optional<std::string> firstWord(std::string_view commandLine);

}  // namespace tidyans
