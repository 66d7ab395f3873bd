// The SAUCE record that ANSI art tools put at the end of a file, found so that the strip copies it as it is.
#include "stripper/sauce.h"

#include <cstring>

namespace tidyans {
namespace {

constexpr std::size_t kCommentCountAt = 104;

}  // namespace

bool isSauceRecord(std::span<const uint8_t, kSauceRecordSize> record) {
  return std::memcmp(record.data(), kSauceId.data(), kSauceId.size()) == 0;
}

std::size_t announcedCommentBlockSize(std::span<const uint8_t, kSauceRecordSize> record) {
  const std::size_t lines = record[kCommentCountAt];
  return lines == 0 ? 0 : kCommentId.size() + lines * kCommentLineSize;
}

}  // namespace tidyans
