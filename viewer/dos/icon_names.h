// How icon file names are formed for buttons: the completed name and the highlight name.
#pragma once

#include <string>
#include <string_view>

namespace scenova {

// The completed name is built in an 80-character buffer: at most 79 characters are kept.
inline constexpr size_t kMaxIconNameLength = 79;

// Upper-cases a-z and appends ".ICN" when the name holds no '.' anywhere.
std::string completeIconName(std::string_view name);

// Drive, directory and base name of a completed name, with ".HIC" in place of its extension.
std::string highlightIconName(std::string_view completedName);

}  // namespace scenova
