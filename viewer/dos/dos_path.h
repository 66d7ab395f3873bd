// DOS file names on a file system that tells case apart: finds the file a script means.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "viewer/dos/folder_listings.h"

namespace scenova {

// Resolves a name written for DOS: a drive letter is ignored, backslashes (and slashes)
// separate components, a leading separator starts at the root, otherwise the name is relative
// to `folder` (empty: the current directory). Each component matches exactly if it can, else case-blind (ASCII),
// else by its DOS 8.3 short form (a long name cut as DOS would cut it).
// Returns the path of an existing entry, or nothing.
std::optional<std::filesystem::path> resolveDosName(std::string_view name, const std::filesystem::path& folder = {});

// As resolveDosName relative to `folder` (empty: the current directory), for names that a script
// writes: they may only name entries at or below the folder, so a name from the root ("\\X" or
// "C:\\X") or one whose ".." climbs above the folder names nothing. A symbolic link inside it is
// followed, as the user placed it there. The path returned starts with `folder`. Folders are
// read through `listings` when one is given (kept across lookups), else once for this lookup.
std::optional<std::filesystem::path> resolveDosNameBelow(const std::filesystem::path& folder, std::string_view name,
                                                         FolderListings* listings = nullptr);

}  // namespace scenova
