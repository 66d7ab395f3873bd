// The viewer's run over the masks: show each matching file in turn through the session, answer
// the keys. The caller starts and ends the session and prints the summary line.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "viewer/output/frame_sink.h"
#include "viewer/output/key_source.h"
#include "viewer/output/modem/counting_source.h"
#include "viewer/script/session.h"

namespace scenova {

struct RunSummary {
  // Every visited match, including the one where Esc was pressed and those that could not be
  // opened. Signed 16-bit, as the original kept it.
  int16_t fileCount = 0;
  int unopened = 0;                         // matches that could not be opened
  std::vector<std::string> unmatchedMasks;  // masks searched that matched no file
};

// The masks are taken in the order given, each one's matches in the search's order; Esc ends the
// whole run. A file that cannot be opened, and a mask that matches nothing, get a line on errors;
// so does a file that uses commands only the extended mode draws, when the session's table counts them.
// A clock, when given, follows the bytes of each file as the reader takes them (--baud, --gif).
RunSummary viewMatchingFiles(Session& session, std::span<const std::string> masks, FrameSink& frames, KeySource& keys,
                             std::ostream& errors, ModemClock* clock = nullptr);

// The found names of every match of the masks, in the run's order (searched ahead of the run).
std::vector<std::string> matchedNames(std::span<const std::string> masks);

}  // namespace scenova
