// The window's title: "Scenova - NAME", and the SAUCE credit (title and author) when the file has
// one, all as UTF-8 whatever bytes the name holds.
#pragma once

#include <string>
#include <string_view>

namespace scenova {

std::string windowTitle(std::string_view foundName, const std::string& credit);

}  // namespace scenova
