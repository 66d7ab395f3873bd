// The file step and the keys.
#include "viewer/app/file_loop.h"

#include <sys/stat.h>

#include <string>

#include "viewer/app/keys.h"
#include "viewer/app/status_line.h"
#include "viewer/dos/dos_delete.h"
#include "viewer/dos/dos_search.h"
#include "viewer/dos/dos_text_filter.h"
#include "viewer/extended/mouse_response.h"
#include "viewer/extended/text_variables.h"
#include "viewer/script/file_source.h"

namespace scenova {

namespace {

enum class Next { kGoOn, kStop };

struct Loop {
  Session& session;
  FrameSink& frames;
  KeySource& keys;
  std::ostream* notes;
  int16_t fileCount = 0;

  // The screen is shown as it stands, then one key is read.
  int readKey() {
    frames.waitingForKey(session.frame());
    return keys.readKey();
  }
};

// The delete prompt. Any answer but n or N deletes, Esc included. A whole extended key is read,
// so that its scan code does not answer the next wait.
Next confirmDelete(Loop& loop, const std::string& path) {
  drawDeletePrompt(loop.session.device());
  const int answer = loop.readKey();
  if (answer == kKeysClosed) return Next::kStop;  // a closed window leaves, deleting nothing
  if (answer == keys::kExtended && loop.readKey() == kKeysClosed) return Next::kStop;
  if (answer != 'n' && answer != 'N') deleteDosFile(path);  // a refusal is not reported
  return Next::kGoOn;
}

// A key, after answering any mouse presses and releases before it (the extended mode's regions).
int readKeyAnsweringMouse(Loop& loop) {
  MouseAnswer mouse;
  for (;;) {  // each turn takes one event from the user
    const int key = loop.readKey();
    const MousePoint at = loop.keys.mousePoint();
    if (key == kMousePressed) {
      mouse.press(loop.session.device(), loop.session.context().extended, at.x, at.y);
    } else if (key == kMouseReleased) {
      if (const std::string* text = mouse.release(loop.session.device())) drawClickText(loop.session.device(), *text);
    } else {
      return key;
    }
  }
}

Next answerKey(Loop& loop, const std::string& path) {
  const int key = readKeyAnsweringMouse(loop);
  if (key == keys::kEscape || key == kKeysClosed) return Next::kStop;
  if (key != keys::kExtended) return Next::kGoOn;
  const int scanCode = loop.readKey();
  if (scanCode == kKeysClosed) return Next::kStop;
  if (scanCode != keys::kDeleteScanCode) return Next::kGoOn;
  return confirmDelete(loop, path);
}

// $DATE$ and $TIME$ of the extended mode: the file's modification time.
void stampFile(ExtendedState& extended, const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) setFileStamp(extended, info.st_mtime);
  else extended.fileDate.clear(), extended.fileTime.clear();
}

void noteExtendedUsage(Loop& loop, std::string_view name) {
  ExtendedUsage& usage = loop.session.context().extended.usage;
  const std::string line = usage.report(name);
  if (loop.notes != nullptr && !line.empty()) *loop.notes << line << '\n';
  usage.reset();
}

Next showFile(Loop& loop, const DosSearch& search) {
  // The count comes first: a file that cannot be opened counts too. Wraps at 16 bits like DOS's.
  loop.fileCount = static_cast<int16_t>(static_cast<uint16_t>(loop.fileCount) + 1u);
  const std::string path = search.directory() + search.foundName();
  FileSource file;
  if (!file.open(path)) return Next::kGoOn;
  DosTextFilter text(file);
  ExtendedState& extended = loop.session.context().extended;
  stampFile(extended, path);
  loop.session.drawFile(text, loop.frames);
  noteExtendedUsage(loop, search.foundName());
  loop.frames.scriptDrawn(loop.session.frame(), search.foundName());
  drawStatusLine(loop.session.device(), search.foundName(), search.fileSize());
  file.close();  // closed while waiting, so that it can be deleted
  return answerKey(loop, path);
}

}  // namespace

int16_t viewMatchingFiles(Session& session, std::string_view mask, FrameSink& frames, KeySource& keys,
                          std::ostream* notes) {
  Loop loop{session, frames, keys, notes};
  DosSearch search;
  bool found = search.findFirst(mask);
  while (found) {
    if (showFile(loop, search) == Next::kStop) break;
    found = search.findNext();
  }
  return loop.fileCount;
}

}  // namespace scenova
