// Where the script reader takes its bytes from: a buffer that a source refills a block at a time,
// so reading one byte is a pointer test and an increment, with no call or allocation per byte.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "viewer/core/script_command.h"

namespace scenova {

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // The next byte (0-255), or kEndOfFile at the real end.
  int next() {
    if (pos_ == end_ && !refill()) return kEndOfFile;
    return *pos_++;
  }

  // The bytes not yet read, all at once (empty only at the end); they count as read. A filter
  // takes its source's bytes this way. The span stays valid until the next call on this source.
  std::span<const uint8_t> takeBlock() {
    if (pos_ == end_ && !refill()) return {};
    const std::span<const uint8_t> block(pos_, end_);
    pos_ = end_;
    return block;
  }

 protected:
  // Makes [pos_, end_) non-empty, or returns false when nothing is left.
  virtual bool refill() = 0;

  const uint8_t* pos_ = nullptr;
  const uint8_t* end_ = nullptr;
};

// Bytes already in memory, passed on as they are (tests, benchmarks and fuzzers).
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) {
    pos_ = reinterpret_cast<const uint8_t*>(bytes.data());
    end_ = pos_ + bytes.size();
  }
  MemorySource(const uint8_t* data, size_t size) {
    pos_ = data;
    end_ = data + size;
  }

 protected:
  bool refill() override { return false; }
};

}  // namespace scenova
