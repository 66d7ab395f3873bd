// The file step and the keys.
#include "viewer/app/file_loop.h"

#include <string>

#include "viewer/app/keys.h"
#include "viewer/app/status_line.h"
#include "viewer/dos/dos_delete.h"
#include "viewer/dos/dos_search.h"
#include "viewer/dos/dos_text_filter.h"
#include "viewer/script/file_source.h"

namespace scenova {

namespace {

enum class Next { kGoOn, kStop };

struct Loop {
  Session& session;
  FrameSink& frames;
  KeySource& keys;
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

Next answerKey(Loop& loop, const std::string& path) {
  const int key = loop.readKey();
  if (key == keys::kEscape || key == kKeysClosed) return Next::kStop;
  if (key != keys::kExtended) return Next::kGoOn;
  const int scanCode = loop.readKey();
  if (scanCode == kKeysClosed) return Next::kStop;
  if (scanCode != keys::kDeleteScanCode) return Next::kGoOn;
  return confirmDelete(loop, path);
}

Next showFile(Loop& loop, const DosSearch& search) {
  // The count comes first: a file that cannot be opened counts too. Wraps at 16 bits like DOS's.
  loop.fileCount = static_cast<int16_t>(static_cast<uint16_t>(loop.fileCount) + 1u);
  const std::string path = search.directory() + search.foundName();
  FileSource file;
  if (!file.open(path)) return Next::kGoOn;
  DosTextFilter text(file);
  loop.session.drawFile(text, loop.frames);
  loop.frames.scriptDrawn(loop.session.frame(), search.foundName());
  drawStatusLine(loop.session.device(), search.foundName(), search.fileSize());
  file.close();  // closed while waiting, so that it can be deleted
  return answerKey(loop, path);
}

}  // namespace

int16_t viewMatchingFiles(Session& session, std::string_view mask, FrameSink& frames, KeySource& keys) {
  Loop loop{session, frames, keys};
  DosSearch search;
  bool found = search.findFirst(mask);
  while (found) {
    if (showFile(loop, search) == Next::kStop) break;
    found = search.findNext();
  }
  return loop.fileCount;
}

}  // namespace scenova
