// The command line: every argument a file name or a mask, and the options of a Linux program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tidyans {

inline constexpr std::size_t kMaskMax = 255;       // what the program keeps of a mask
inline constexpr std::size_t kSearchMaskMax = 79;  // what the directory search uses of it

struct CommandLine {
  std::vector<std::string> masks;  // file names and masks, in the order given
  bool help = false;               // --help or -h
  bool version = false;            // --version
  std::string error;               // set when an option is not understood
};

// Arguments beginning with "-" (but "-" alone) are options up to "--"; every other argument with a word in it
// gives one entry of `masks` (see targetOf). With one argument that is the program's one mask.
CommandLine parseCommandLine(int argc, const char* const* argv);

// An argument whose last part (after its last "/") holds "*" or "?" is a DOS mask: its folder as written and
// the first word of that part, as the DOS program took its mask. Any other argument names one file, whole,
// blanks and all. None for an argument without a word.
std::optional<std::string> targetOf(std::string_view argument);

// The first run of characters above the space character, cut to kMaskMax; none when there is none.
std::optional<std::string> firstWord(std::string_view argument);

std::string helpText();
std::string versionText();

}  // namespace tidyans
