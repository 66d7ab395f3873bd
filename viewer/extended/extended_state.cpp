// The extended mode's answers to the hook: its start of each file, the file's time, the mouse;
// and the default mode's line about the extended letters it left out.
#include "viewer/extended/extended_state.h"

#include <sys/stat.h>

#include "viewer/extended/text_variables.h"

namespace scenova {

void ExtendedState::startFile(ViewerContext& ctx) {
  textWindow = TextWindow{};
  textBlock = TextBlock{};
  mouseRegions.clear();
  // The terminal's screen starts in the library's colour 15, which * then keeps: the references draw
  // in 15 after a * that opens the file (CAPITOL, POSTRIP), where the per-file reset leaves 0.
  ctx.device.setcolor(15);
}

void ExtendedState::fileOpened(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    setFileStamp(*this, info.st_mtime);
  } else {
    fileDate.clear();
    fileTime.clear();
  }
}

void ExtendedState::mousePressed(bgi::GraphicsDevice& device, int16_t x, int16_t y) {
  mouse.press(device, *this, x, y);
}

const std::string* ExtendedState::mouseReleased(bgi::GraphicsDevice& device) { return mouse.release(device); }

std::string UsageState::takeFileNote(std::string_view fileName) {
  std::string note = usage.count() > 0 ? usage.report(fileName) : std::string();
  usage.reset();
  return note;
}

}  // namespace scenova
