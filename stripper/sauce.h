// The SAUCE record that ANSI art tools put at the end of a file, found so that the strip copies it as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "stripper/file_system.h"

namespace tidyans {

// The record takes the file's last 128 bytes and begins with "SAUCE00"; its comment block, "COMNT" and 64 bytes
// per line, stands right before it, with the number of lines in the record's byte 104. A Ctrl-Z ends the art
// before both.
inline constexpr std::size_t kSauceRecordSize = 128;
inline constexpr std::string_view kSauceId = "SAUCE00";
inline constexpr std::string_view kCommentId = "COMNT";
inline constexpr std::size_t kCommentLineSize = 64;

bool isSauceRecord(std::span<const uint8_t, kSauceRecordSize> record);

// The size of the comment block the record announces ("COMNT" included), 0 when it announces none.
std::size_t announcedCommentBlockSize(std::span<const uint8_t, kSauceRecordSize> record);

// Where the record of the file `handle` of `size` bytes begins, with its comment block where "COMNT" stands in
// the place the record gives it; `size` when the file has no record. Throws FileOpFailure when a read fails.
uint64_t sauceStart(FileSystem& files, FileHandle handle, uint64_t size);

}  // namespace tidyans
