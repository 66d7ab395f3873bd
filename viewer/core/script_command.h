// One command of a script as the reader hands it to its handler.
#pragma once

#include <cstdint>
#include <string_view>

#include "viewer/dos/dos_names.h"

namespace scenova {

inline constexpr int kEndOfFile = -1;
// 16,384 argument bytes and the NUL: room for a polygon of the most points its count can name
// (1,295 points, 5,182 bytes) three times over, and a fixed amount of memory for the whole run.
inline constexpr uint16_t kArgumentBufferSize = 16385;

struct ScriptCommand {
  uint32_t level = 0;       // decimal digits after the bar, modulo 2^32
  int letter = kEndOfFile;  // a byte 0-255, or kEndOfFile
  const char* text = "";    // the argument bytes in the argument buffer, NUL-terminated
  uint16_t length = 0;      // bytes stored; every length test compares this

  // The stored bytes from `offset` on, ending at the first NUL (a NUL byte read from the file
  // ends a text); empty when the argument is shorter.
  std::string_view textFrom(uint16_t offset) const {
    if (offset >= length) return {};
    return textUpToNul(std::string_view(text + offset, length - offset));
  }
};

}  // namespace scenova
