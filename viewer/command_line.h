// Scenova's command line: the masks (every argument that is not an option) and our options.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "viewer/view_options.h"

namespace scenova {

struct Options {
  std::vector<std::string> masks;           // in the order given; a plain file name is a mask of itself
  std::optional<std::string> pngDirectory;  // --png DIR
  bool extended = false;                    // --extended: the later terminals' commands, plain text and text windows
  bool verbose = false;                     // --verbose: the default mode's note for every file that needs --extended
  ViewOptions view;                         // --baud, --scale, --gif, --term, --info, ...
  bool help = false;
  bool version = false;
  std::string error;  // set when the command line cannot be understood
};

Options parseCommandLine(int argc, const char* const* argv);

// The four usage lines printed when there is no mask.
std::string usageText();
std::string helpText();
std::string versionText();

}  // namespace scenova
