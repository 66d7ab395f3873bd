// Text variables: $DATE$ and $TIME$ become the file's modification time; every other variable
// is drawn as written.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "viewer/extended/extended_state.h"

namespace scenova {

// Sets ExtendedState::fileDate and fileTime from a modification time (local time, as DOS kept it).
void setFileStamp(ExtendedState& state, std::time_t modified);

// The text with $DATE$ and $TIME$ replaced; unchanged when the file's time is not known.
std::string expandTextVariables(std::string_view text, const ExtendedState& state);

}  // namespace scenova
