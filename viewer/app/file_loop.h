// The viewer's run over the masks: show each matching file in turn through the renderer, answer
// the keys. The caller makes the renderer and prints the summary line.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "viewer/app/found_files.h"
#include "viewer/output/frame_sink.h"
#include "viewer/output/key_source.h"
#include "viewer/render/render.h"

namespace scenova {

struct RunSummary {
  // Every visited match, including the one where Esc was pressed and those that could not be
  // opened. Signed 16-bit, as the original kept it.
  int16_t fileCount = 0;
  int unopened = 0;                         // matches that could not be opened
  std::vector<std::string> unmatchedMasks;  // masks searched that matched no file
  int drawn = 0;                            // files drawn to their end
  int usingExtended = 0;                    // of those, files with commands only the extended mode draws

  // A mask that matched nothing or a file that could not be opened: not every picture was shown.
  bool anyMissing() const { return unopened > 0 || !unmatchedMasks.empty(); }
};

// What the run says about the files it draws, besides what went wrong.
struct FileNotes {
  bool ansiArt = false;        // a line for a file that looks like ANSI art (the default mode draws none of it)
  bool usingExtended = false;  // a line for each file with commands only the extended mode draws (--verbose)
};

// The masks are taken in the order given, each one's files in the search's order; Esc ends the
// whole run. A file that cannot be opened, a mask that matches nothing and the case twins a search
// left out get a line on errors; so do the files the notes ask for. Files with commands only the
// extended mode draws are counted when the renderer's mode counts them (the default mode).
// Each file's SAUCE record is read here and handed to the frames as the file starts.
RunSummary viewMatchingFiles(Renderer& renderer, const FoundFiles& found, FrameSink& frames, KeySource& keys,
                             std::ostream& errors, FileNotes notes = {});
// The same over the masks, searched first.
RunSummary viewMatchingFiles(Renderer& renderer, std::span<const std::string> masks, FrameSink& frames, KeySource& keys,
                             std::ostream& errors, FileNotes notes = {});

}  // namespace scenova
