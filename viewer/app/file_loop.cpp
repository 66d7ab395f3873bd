// The file step and the keys.
#include "viewer/app/file_loop.h"

#include <optional>
#include <string>

#include "viewer/app/ansi_art_watch.h"
#include "viewer/app/keys.h"
#include "viewer/app/run_messages.h"
#include "viewer/app/status_line.h"
#include "viewer/core/dos_text_filter.h"
#include "viewer/core/file_source.h"
#include "viewer/dos/dos_delete.h"
#include "viewer/output/sauce/sauce_record.h"
#include "viewer/output/terminal_safe.h"

namespace scenova {

namespace {

enum class Next { kGoOn, kStop };

struct Loop {
  Renderer& renderer;
  FrameSink& frames;
  KeySource& keys;
  std::ostream& errors;
  FileNotes notes;
  RunSummary summary;

  // The screen is shown as it stands, then one key is read.
  int readKey() {
    frames.waitingForKey(renderer.frame());
    return keys.readKey();
  }
};

// The delete prompt. Only y, Y and Enter (the prompt's capital Y is its default) delete: Esc, n and
// every other key keep the file, so that no key pressed to get away loses it. A whole extended key
// is read, so that its scan code does not answer the next wait.
Next confirmDelete(Loop& loop, const std::string& path) {
  drawDeletePrompt(loop.renderer.device());
  loop.frames.deletePromptDrawn();
  const int answer = loop.readKey();
  if (answer == kKeysClosed) return Next::kStop;  // a closed window leaves, deleting nothing
  if (answer == keys::kExtended && loop.readKey() == kKeysClosed) return Next::kStop;
  if (answer == 'y' || answer == 'Y' || answer == keys::kEnter) deleteDosFile(path);  // a refusal is not reported
  return Next::kGoOn;
}

// A key, after answering any mouse presses and releases before it (the extended mode's regions).
int readKeyAnsweringMouse(Loop& loop) {
  ModeState* mode = loop.renderer.mode();
  for (;;) {  // each turn takes one event from the user
    const int key = loop.readKey();
    const MousePoint at = loop.keys.mousePoint();
    if (key == kMousePressed) {
      if (mode != nullptr) mode->mousePressed(loop.renderer.device(), at.x, at.y);
    } else if (key == kMouseReleased) {
      const std::string* text = mode != nullptr ? mode->mouseReleased(loop.renderer.device()) : nullptr;
      if (text != nullptr) drawClickText(loop.renderer.device(), *text);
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

// The notes of a file drawn to its end: counted for the closing line, and lines of its own when asked.
void noteFile(Loop& loop, std::string_view name, const AnsiArtWatch& watch) {
  ++loop.summary.drawn;
  ModeState* mode = loop.renderer.mode();
  const std::string note = mode != nullptr ? mode->takeFileNote(terminalSafe(name)) : std::string();
  if (!note.empty()) {
    ++loop.summary.usingExtended;
    if (loop.notes.usingExtended) loop.errors << note << '\n';
  }
  if (loop.notes.ansiArt && watch.looksLikeAnsiArt()) reportAnsiArt(loop.errors, name);
}

std::string creditOf(const std::string& path) {
  const std::optional<SauceRecord> sauce = readSauce(path);
  return sauce ? sauceCredit(*sauce) : std::string();
}

Next showFile(Loop& loop, const std::string& directory, const FoundFile& found) {
  // The count comes first: a file that cannot be opened counts too. Wraps at 16 bits like DOS's.
  int16_t& count = loop.summary.fileCount;
  count = static_cast<int16_t>(static_cast<uint16_t>(count) + 1u);
  const std::string path = directory + found.name;
  FileSource file;
  if (!file.open(path)) {
    ++loop.summary.unopened;
    reportCannotOpen(loop.errors, path, file.openError());
    return Next::kGoOn;
  }
  DosTextFilter text(file);
  ModeState* mode = loop.renderer.mode();
  if (mode != nullptr) mode->fileOpened(path);
  AnsiArtWatch watch(text);
  loop.frames.fileStarted({found.name, path, creditOf(path)});
  loop.renderer.renderText(watch, &loop.frames);
  // Esc or a closed window while drawing: a file cut short has no notes.
  if (loop.frames.stopRequested()) {
    if (mode != nullptr) mode->takeFileNote({});
    return Next::kStop;
  }
  noteFile(loop, found.name, watch);
  loop.frames.scriptDrawn(loop.renderer.frame(), found.name);
  drawStatusLine(loop.renderer.device(), found.name, found.size);
  file.close();  // closed while waiting, so that it can be deleted
  return answerKey(loop, path);
}

Next viewMask(Loop& loop, const MaskMatches& matches) {
  reportLeftOut(loop.errors, matches.directory, matches.leftOut);
  if (matches.files.empty()) {
    loop.summary.unmatchedMasks.push_back(matches.mask);
    reportNoMatch(loop.errors, matches.mask);
  }
  for (const FoundFile& file : matches.files)
    if (showFile(loop, matches.directory, file) == Next::kStop) return Next::kStop;
  return Next::kGoOn;
}

}  // namespace

RunSummary viewMatchingFiles(Renderer& renderer, const FoundFiles& found, FrameSink& frames, KeySource& keys,
                             std::ostream& errors, FileNotes notes) {
  Loop loop{renderer, frames, keys, errors, notes, {}};
  for (const MaskMatches& matches : found)
    if (viewMask(loop, matches) == Next::kStop) break;
  return loop.summary;
}

RunSummary viewMatchingFiles(Renderer& renderer, std::span<const std::string> masks, FrameSink& frames, KeySource& keys,
                             std::ostream& errors, FileNotes notes) {
  return viewMatchingFiles(renderer, findFiles(masks), frames, keys, errors, notes);
}

}  // namespace scenova
