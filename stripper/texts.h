// The program's own texts, each line with its spaces exactly as shown.
#pragma once

#include <array>
#include <string_view>

namespace tidyans {

inline constexpr std::array<std::string_view, 5> kUsageText{
    "No Search Path Specified. ", "", "Usage  - TIDYANS <filemask>  ", "         TIDYANS ? ", "",
};

inline constexpr std::array<std::string_view, 13> kHelpText{
    "TIDYANS - This utility will strip that annoying [?7h ansi ",
    "         code that later versions of THEDRAW(c) likes to stick ",
    "         in there. ",
    "",
    "Usage  - TIDYANS <filemask> ",
    "",
    "         where <filemask> is the search prerequisite, which ",
    "         allows all ambiguous wildcards (ex. *.*).  ",
    "",
    "Note   - a '!' during scanning denotes a finding and removing of ",
    "         the [?7h ansi code. ",
    "",
    "",
};

inline constexpr std::string_view kSearching = "Searching.... ";
inline constexpr std::string_view kNoFilesFound = "No Files Found. ";
inline constexpr std::string_view kNotInCurrentDirectory = " not in current directory...";
inline constexpr std::string_view kScanning = "Scanning ";
inline constexpr std::string_view kBlockMark = ".";
inline constexpr std::string_view kRemovalMark = "!";

// The name the stripped copy has for the moment before it takes the place of the file stripped (from the start
// where the file system has no unnamed files); STRIPnnn.TMP when a file of this name is there already.
inline constexpr std::string_view kTempName = "STRIP.TMP";

}  // namespace tidyans
