// The hook by which a drawing mode keeps state of its own in the context: an object the mode makes
// and the context owns, so that the context needs to know no mode. The default mode has none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "viewer/graphics/graphics_device.h"

namespace scenova {

struct ViewerContext;

class ModeState {
 public:
  virtual ~ModeState() = default;

  // Before each file, after the default reset: the mode's own reset and start.
  virtual void startFile(ViewerContext& ctx) { (void)ctx; }
  // The file about to be drawn, by its path (a mode that shows the file's time reads it here).
  virtual void fileOpened(const std::string& path) { (void)path; }
  // Whether the mode answers the mouse at the wait after a file; then the presses and releases come here.
  virtual bool answersMouse() const { return false; }
  virtual void mousePressed(bgi::GraphicsDevice& device, int16_t x, int16_t y) { (void)device, (void)x, (void)y; }
  // The text of the region let go, or nullptr.
  virtual const std::string* mouseReleased(bgi::GraphicsDevice& device) {
    (void)device;
    return nullptr;
  }
  // A line about the file just drawn (empty when there is nothing to say), and the mode's notes of
  // the file cleared. Called after every file, also one whose drawing was cut short.
  virtual std::string takeFileNote(std::string_view fileName) {
    (void)fileName;
    return {};
  }
};

}  // namespace scenova
