// Loading an icon file: open read-only and binary, check its size against its header, read it.
#include "viewer/images/icon_file.h"

#include <fstream>
#include <new>
#include <system_error>

#include "viewer/dos/dos_path.h"

namespace scenova {

uint32_t imageBlockNeed(std::span<const uint8_t> block) {
  if (block.size() < 4) return 4;
  const uint64_t width = uint64_t{imageWidthWord(block)} + 1;
  const uint64_t height = uint64_t{imageHeightWord(block)} + 1;
  const uint64_t need = 4 + height * 4 * ((width + 7) / 8);
  return need > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(need);
}

namespace {

// The file's length, found by seeking to its end and back; -1 when that fails.
std::streamoff fileLength(std::ifstream& in) {
  const std::streampos start = in.tellg();
  in.seekg(0, std::ios::end);
  const std::streampos end = in.tellg();
  in.seekg(start);
  if (!in || start < 0 || end < 0) return -1;
  return end - start;
}

}  // namespace

IconFile loadIconFile(const std::filesystem::path& folder, std::string_view name, FolderListings* listings) {
  IconFile icon;
  const auto path = resolveDosNameBelow(folder, name, listings);
  std::error_code ec;
  if (!path || !std::filesystem::is_regular_file(*path, ec)) return icon;
  std::ifstream in(*path, std::ios::in | std::ios::binary);
  if (!in) return icon;
  icon.outcome = IconLoad::OpenedNotLoaded;
  const std::streamoff length = fileLength(in);
  if (length < 4 || length > std::streamoff{kMaxIconFileSize}) return icon;
  try {
    icon.block.resize(static_cast<size_t>(length));
  } catch (const std::bad_alloc&) {
    return icon;
  }
  in.read(reinterpret_cast<char*>(icon.block.data()), length);
  // A short read (the file shrank) or a header asking for more than the file holds: refused.
  if (in.gcount() != length || imageBlockNeed(icon.block) > icon.block.size()) {
    icon.block = {};
    return icon;
  }
  icon.outcome = IconLoad::Loaded;
  return icon;
}

}  // namespace scenova
