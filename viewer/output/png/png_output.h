// The --png display: no window and no waiting. Each file's picture, as its script left it before
// the status line, becomes DIR/NAME.png, NAME being the found name without its extension.
#pragma once

#include <ostream>
#include <string>

#include "viewer/display.h"

namespace scenova {

// "TITLE.RIP" gives "TITLE"; a name without a dot stays as it is.
std::string pngNameFor(std::string_view foundName);

class PngDisplay final : public Display {
 public:
  // Failures to write a picture are reported on errors, one line each; the run goes on.
  PngDisplay(std::string directory, std::ostream& errors);

  void scriptDrawn(const bgi::BgiDevice& device, std::string_view foundName) override;
  // No waiting: every wait is answered as by a key that moves on to the next file.
  int readKey(const bgi::BgiDevice& device) override;

 private:
  std::string directory_;
  std::ostream& errors_;
};

}  // namespace scenova
