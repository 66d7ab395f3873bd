// The DOS delete (function 41h): a file whose owner-write bit is clear counts as read-only and is
// refused, as DOS refused a read-only file, even when running as root.
#pragma once

#include <string>

namespace scenova {

// True when the file was erased.
bool deleteDosFile(const std::string& path);

}  // namespace scenova
