// Where the script reader takes its bytes from: a buffer that a source refills a block at a time,
// so reading one byte is a pointer test and an increment, with no call or allocation per byte.
#pragma once

#include <cstdint>
#include <string_view>

#include "viewer/script/script_command.h"

namespace scenova {

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // The next byte (0-255), or kEndOfFile at the real end.
  int next() {
    if (pos_ == end_ && !refill()) return kEndOfFile;
    return *pos_++;
  }

 protected:
  // Makes [pos_, end_) non-empty, or returns false when nothing is left.
  virtual bool refill() = 0;

  const uint8_t* pos_ = nullptr;
  const uint8_t* end_ = nullptr;
};

// Bytes already in memory, passed on as they are (tests and benchmarks).
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) {
    pos_ = reinterpret_cast<const uint8_t*>(bytes.data());
    end_ = pos_ + bytes.size();
  }

 protected:
  bool refill() override { return false; }
};

}  // namespace scenova
