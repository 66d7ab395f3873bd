// A byte source that counts what the script reader has taken from another one: the modem's time
// for --baud and --gif, lent to the outputs with each frame (FrameView::arrived). It counts the
// bytes after DOS text reading, so the carriage returns a modem also carried are not counted.
#pragma once

#include <cstdint>

#include "viewer/core/byte_source.h"

namespace scenova {

class CountingSource final : public ByteSource {
 public:
  explicit CountingSource(ByteSource& inner) : inner_(inner) {}
  CountingSource(const CountingSource&) = delete;
  CountingSource& operator=(const CountingSource&) = delete;

  // The bytes the reader has taken so far.
  int64_t taken() const { return delivered_ - (end_ - pos_); }

 protected:
  // The inner source's blocks are passed on as they are: nothing is copied.
  bool refill() override {
    const std::span<const uint8_t> block = inner_.takeBlock();
    if (block.empty()) return false;
    pos_ = block.data();
    end_ = pos_ + block.size();
    delivered_ += static_cast<int64_t>(block.size());
    return true;
  }

 private:
  ByteSource& inner_;
  int64_t delivered_ = 0;
};

}  // namespace scenova
