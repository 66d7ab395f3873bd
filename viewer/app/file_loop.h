// The viewer's run over one mask: start graphics, show each matching file in turn, answer the keys,
// leave graphics. The caller prints the summary line.
#pragma once

#include <cstdint>
#include <string_view>

#include "viewer/display.h"

namespace scenova {

// Returns the file count: every visited match, including the one where Esc was pressed and
// those that could not be opened. Signed 16-bit, as the original kept it.
int16_t viewMatchingFiles(std::string_view mask, Display& display);

}  // namespace scenova
