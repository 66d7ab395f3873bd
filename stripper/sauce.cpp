// The SAUCE record that ANSI art tools put at the end of a file, found so that the strip copies it as it is.
#include "stripper/sauce.h"

#include <array>
#include <cstring>

#include "stripper/dos_error.h"

namespace tidyans {
namespace {

constexpr std::size_t kCommentCountAt = 104;

// Reads `bytes.size()` bytes at `offset`; false when the file ends before.
bool readFullyAt(FileSystem& files, FileHandle handle, uint64_t offset, std::span<uint8_t> bytes) {
  std::size_t done = 0;
  // Each turn reads at least one byte or ends.
  while (done < bytes.size()) {
    std::size_t got = 0;
    check(files.readAt(handle, offset + done, bytes.data() + done, bytes.size() - done, got), FileOp::ReadSource);
    if (got == 0) return false;
    done += got;
  }
  return true;
}

}  // namespace

bool isSauceRecord(std::span<const uint8_t, kSauceRecordSize> record) {
  return std::memcmp(record.data(), kSauceId.data(), kSauceId.size()) == 0;
}

std::size_t announcedCommentBlockSize(std::span<const uint8_t, kSauceRecordSize> record) {
  const std::size_t lines = record[kCommentCountAt];
  return lines == 0 ? 0 : kCommentId.size() + lines * kCommentLineSize;
}

uint64_t sauceStart(FileSystem& files, FileHandle handle, uint64_t size) {
  std::array<uint8_t, kSauceRecordSize> record{};
  if (size < record.size() || !readFullyAt(files, handle, size - record.size(), record) || !isSauceRecord(record)) {
    return size;
  }
  const uint64_t recordStart = size - record.size();
  const std::size_t comments = announcedCommentBlockSize(record);
  if (comments == 0 || comments > recordStart) return recordStart;
  std::array<uint8_t, kCommentId.size()> id{};
  const bool found = readFullyAt(files, handle, recordStart - comments, id) &&
                     std::memcmp(id.data(), kCommentId.data(), id.size()) == 0;
  return found ? recordStart - comments : recordStart;
}

}  // namespace tidyans
