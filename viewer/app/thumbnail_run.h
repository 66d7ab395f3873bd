// --thumbnail SIZE IN OUT: one script's picture for a file manager (the freedesktop thumbnailer that
// `make install` installs), drawn in the extended mode, in the 4:3 shape with SIZE pixels across.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "viewer/output/scale/scaled_picture.h"

namespace scenova {

inline constexpr int kMinThumbnailSize = 16;
inline constexpr int kMaxThumbnailSize = 2048;

struct ThumbnailRequest {
  int size = 0;  // the longer side, the width
  std::string input, output;
};

// True when the command line asks for a thumbnail (--thumbnail anywhere); runThumbnail takes it then.
bool isThumbnailCall(int argc, const char* const* argv);

// The request of `scenova --thumbnail SIZE IN OUT`; nullopt, with the reason in *error, for any other form.
std::optional<ThumbnailRequest> parseThumbnailCall(int argc, const char* const* argv, std::string* error);

// SIZE x 3/4 SIZE (rounded), the monitor's shape.
PictureSize thumbnailSize(int size);

// Draws the input and writes the picture to a temporary name beside the output, then renames it, so
// that a reader never sees half a file. False, with the reason in *error, when it cannot.
bool writeThumbnail(const ThumbnailRequest& request, std::string* error);

// The whole run: 0 when the picture is written, 1 when it cannot be, 2 for a wrong command line.
int runThumbnail(int argc, const char* const* argv, std::ostream& err);

// The lines of --help for it.
inline std::string thumbnailHelp() {
  return "  --thumbnail SIZE IN OUT\n"
         "                 write the picture of the script IN to the PNG file OUT, SIZE pixels wide\n"
         "                 (16 to 2048) in the 4:3 shape, drawn as --extended draws it (for file managers)\n";
}

}  // namespace scenova
