// Start-up, the file step and the keys.
#include "viewer/app/file_loop.h"

#include <memory>
#include <string>

#include "viewer/script/dispatch.h"
#include "viewer/dos/dos_delete.h"
#include "viewer/dos/dos_search.h"
#include "viewer/dos/dos_text_file.h"
#include "viewer/script/file_reset.h"
#include "viewer/graphics/fonts/builtin_fonts.h"
#include "viewer/app/keys.h"
#include "viewer/script/script_reader.h"
#include "viewer/app/status_line.h"

namespace scenova {

namespace {

// What lives for the whole run.
struct Viewer {
  explicit Viewer(bgi::BgiDevice& dev) : device(dev), ctx(dev) {}
  bgi::BgiDevice& device;
  ViewerContext ctx;
  std::unique_ptr<ArgumentBuffer> arguments;
  bgi::palettetype startPalette{};
  int16_t fileCount = 0;
};

// Every command goes to its handler; the display may show the screen now and then.
class DrawingSink final : public CommandSink {
 public:
  DrawingSink(Viewer& viewer, Display& display) : viewer_(viewer), display_(display) {}
  void command(const ScriptCommand& cmd) override {
    dispatchCommand(viewer_.ctx, cmd);
    display_.commandDrawn(viewer_.device);
  }

 private:
  Viewer& viewer_;
  Display& display_;
};

enum class Next { kGoOn, kStop };

// The delete prompt. Any answer but n or N deletes, Esc included. A whole extended key is read,
// so that its scan code does not answer the next wait.
Next confirmDelete(Viewer& viewer, Display& display, const std::string& path) {
  drawDeletePrompt(viewer.device);
  const int answer = display.readKey(viewer.device);
  if (answer == kDisplayClosed) return Next::kStop;  // a closed window leaves, deleting nothing
  if (answer == keys::kExtended && display.readKey(viewer.device) == kDisplayClosed) return Next::kStop;
  if (answer != 'n' && answer != 'N') deleteDosFile(path);  // a refusal is not reported
  return Next::kGoOn;
}

Next answerKey(Viewer& viewer, Display& display, const std::string& path) {
  const int key = display.readKey(viewer.device);
  if (key == keys::kEscape || key == kDisplayClosed) return Next::kStop;
  if (key != keys::kExtended) return Next::kGoOn;
  const int scanCode = display.readKey(viewer.device);
  if (scanCode == kDisplayClosed) return Next::kStop;
  if (scanCode != keys::kDeleteScanCode) return Next::kGoOn;
  return confirmDelete(viewer, display, path);
}

Next showFile(Viewer& viewer, Display& display, const DosSearch& search) {
  // The count comes first: a file that cannot be opened counts too. Wraps at 16 bits like DOS's.
  viewer.fileCount = static_cast<int16_t>(static_cast<uint16_t>(viewer.fileCount) + 1u);
  const std::string path = search.directory() + search.foundName();
  DosTextFile file;
  if (!file.open(path)) return Next::kGoOn;
  resetForFile(viewer.ctx, viewer.startPalette);
  DrawingSink sink(viewer, display);
  readScript(file, *viewer.arguments, sink);
  viewer.ctx.clipboard.release();
  display.scriptDrawn(viewer.device, search.foundName());
  drawStatusLine(viewer.device, search.foundName(), search.fileSize());
  file.close();  // closed while waiting, so that it can be deleted
  return answerKey(viewer, display, path);
}

void startGraphics(Viewer& viewer) {
  viewer.device.registerfarbgidriver(nullptr);  // the driver is part of the device
  bgi::registerBuiltinFonts(viewer.device);
  int16_t driver = bgi::kEgaDriver;
  int16_t mode = bgi::kEgaHiMode;
  viewer.device.initgraph(&driver, &mode, "");
  viewer.device.getpalette(&viewer.startPalette);
}

}  // namespace

int16_t viewMatchingFiles(std::string_view mask, Display& display) {
  auto device = std::make_unique<bgi::BgiDevice>();
  Viewer viewer(*device);
  viewer.arguments = std::make_unique<ArgumentBuffer>();  // zero-filled
  startGraphics(viewer);
  DosSearch search;
  bool found = search.findFirst(mask);
  while (found) {
    if (showFile(viewer, display, search) == Next::kStop) break;
    found = search.findNext();
  }
  viewer.arguments.reset();
  viewer.device.closegraph();
  return viewer.fileCount;
}

}  // namespace scenova
