// The window's title: "Scenova - NAME", and the SAUCE title and author when the file has a record,
// all as UTF-8 whatever bytes the name holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "viewer/output/sauce/sauce_record.h"

namespace scenova {

std::string windowTitle(std::string_view foundName, const std::optional<SauceRecord>& sauce);

}  // namespace scenova
