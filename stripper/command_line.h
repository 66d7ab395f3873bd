// The command line: every argument a mask, judged by its first word, and the options of a Linux program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tidyans {

inline constexpr std::size_t kMaskMax = 255;       // what the program keeps of a mask
inline constexpr std::size_t kSearchMaskMax = 79;  // what the directory search uses of it

struct CommandLine {
  std::vector<std::string> masks;  // in the order given
  bool help = false;               // --help or -h
  bool version = false;            // --version
  std::string error;               // set when an option is not understood
};

// Arguments beginning with "-" (but "-" alone) are options up to "--"; every other argument gives one mask, its
// first word, and an argument without a word gives none. With one argument that is the program's one mask.
CommandLine parseCommandLine(int argc, const char* const* argv);

// The first run of characters above the space character, cut to kMaskMax; none when there is none.
std::optional<std::string> firstWord(std::string_view argument);

std::string helpText();
std::string versionText();

}  // namespace tidyans
