// Where the pictures go: a window that shows them as they are drawn and gives the keys, or
// PNG files with no waiting. The file loop talks to this interface only.
#pragma once

#include <string_view>

#include "viewer/graphics/bgi_device.h"

namespace scenova {

// readKey's answer when the window was closed: the wait ends the run, as Esc does.
inline constexpr int kDisplayClosed = -2;

class Display {
 public:
  virtual ~Display() = default;

  // A command has been drawn; the screen may be shown now and then.
  virtual void commandDrawn(const bgi::BgiDevice& /*device*/) {}
  // The script of foundName is drawn to its end; the status line is not yet written.
  virtual void scriptDrawn(const bgi::BgiDevice& /*device*/, std::string_view /*foundName*/) {}
  // Shows the screen and returns one DOS key byte (extended keys: 0, then the scan code on the
  // next call), or kDisplayClosed.
  virtual int readKey(const bgi::BgiDevice& device) = 0;
};

}  // namespace scenova
