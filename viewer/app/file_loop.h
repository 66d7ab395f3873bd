// The viewer's run over one mask: show each matching file in turn through the session, answer
// the keys. The caller starts and ends the session and prints the summary line.
#pragma once

#include <cstdint>
#include <string_view>

#include "viewer/output/frame_sink.h"
#include "viewer/output/key_source.h"
#include "viewer/script/session.h"

namespace scenova {

// Returns the file count: every visited match, including the one where Esc was pressed and
// those that could not be opened. Signed 16-bit, as the original kept it.
int16_t viewMatchingFiles(Session& session, std::string_view mask, FrameSink& frames, KeySource& keys);

}  // namespace scenova
