// Icon files: each holds one ImageBlock, read whole for one drawing and freed at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "viewer/dos/folder_listings.h"

namespace scenova {

enum class IconLoad { Loaded, NotOpened, OpenedNotLoaded };

// The outcome and, when loaded, the file's bytes (a complete ImageBlock). The icon stream is
// open only inside loadIconFile: whatever the outcome, it is closed again on return.
struct IconFile {
  IconLoad outcome = IconLoad::NotOpened;
  std::vector<uint8_t> block;
};

// Files of this size or more cannot be an icon: sizes are 16-bit.
inline constexpr uint32_t kMaxIconFileSize = 65535;

// Bytes an ImageBlock's header asks for: the header and its pixel rows (not the spare 2 bytes).
uint32_t imageBlockNeed(std::span<const uint8_t> block);

// The width - 1 and height - 1 words of a block of at least 4 bytes.
inline uint16_t imageWidthWord(std::span<const uint8_t> block) {
  return static_cast<uint16_t>(block[0] | (block[1] << 8));
}
inline uint16_t imageHeightWord(std::span<const uint8_t> block) {
  return static_cast<uint16_t>(block[2] | (block[3] << 8));
}

// Opens the named file (a DOS name at or below `folder`, see dos_path.h) for reading and loads
// it. Only a regular file is opened. An empty file, one of 65,536 bytes or more, and one shorter than its own
// header describes are opened but not loaded. Folders searched case-blind are read through
// `listings` when one is given (see folder_listings.h).
IconFile loadIconFile(const std::filesystem::path& folder, std::string_view name, FolderListings* listings = nullptr);

}  // namespace scenova
