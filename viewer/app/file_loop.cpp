// The file step and the keys.
#include "viewer/app/file_loop.h"

#include <cstring>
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
  std::ostream& errors;
  RunSummary summary;

  // The screen is shown as it stands, then one key is read.
  int readKey() {
    frames.waitingForKey(session.frame());
    return keys.readKey();
  }
};

// The delete prompt. Only y, Y and Enter (the prompt's capital Y is its default) delete: Esc, n and
// every other key keep the file, so that no key pressed to get away loses it. A whole extended key
// is read, so that its scan code does not answer the next wait.
Next confirmDelete(Loop& loop, const std::string& path) {
  drawDeletePrompt(loop.session.device());
  const int answer = loop.readKey();
  if (answer == kKeysClosed) return Next::kStop;  // a closed window leaves, deleting nothing
  if (answer == keys::kExtended && loop.readKey() == kKeysClosed) return Next::kStop;
  if (answer == 'y' || answer == 'Y' || answer == keys::kEnter) deleteDosFile(path);  // a refusal is not reported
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
  int16_t& count = loop.summary.fileCount;
  count = static_cast<int16_t>(static_cast<uint16_t>(count) + 1u);
  const std::string path = search.directory() + search.foundName();
  FileSource file;
  if (!file.open(path)) {
    ++loop.summary.unopened;
    loop.errors << "scenova: cannot open " << path << ": " << std::strerror(file.openError()) << '\n';
    return Next::kGoOn;
  }
  DosTextFilter text(file);
  loop.session.drawFile(text, loop.frames);
  if (loop.frames.stopRequested()) return Next::kStop;  // Esc or a closed window while drawing
  loop.frames.scriptDrawn(loop.session.frame(), search.foundName());
  drawStatusLine(loop.session.device(), search.foundName(), search.fileSize());
  file.close();  // closed while waiting, so that it can be deleted
  return answerKey(loop, path);
}

Next viewMask(Loop& loop, const std::string& mask) {
  DosSearch search;
  bool found = search.findFirst(mask);
  if (!found) {
    loop.summary.unmatchedMasks.push_back(mask);
    loop.errors << "scenova: no file matches " << mask << '\n';
  }
  while (found) {
    if (showFile(loop, search) == Next::kStop) return Next::kStop;
    found = search.findNext();
  }
  return Next::kGoOn;
}

}  // namespace

RunSummary viewMatchingFiles(Session& session, std::span<const std::string> masks, FrameSink& frames, KeySource& keys,
                             std::ostream& errors) {
  Loop loop{session, frames, keys, errors, {}};
  for (const std::string& mask : masks)
    if (viewMask(loop, mask) == Next::kStop) break;
  return loop.summary;
}

std::vector<std::string> matchedNames(std::span<const std::string> masks) {
  std::vector<std::string> names;
  for (const std::string& mask : masks) {
    DosSearch search;
    for (bool found = search.findFirst(mask); found; found = search.findNext()) names.push_back(search.foundName());
  }
  return names;
}

}  // namespace scenova
