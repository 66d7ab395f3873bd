// A byte source that passes on the first N bytes of another and then ends: a file's drawing cut
// at a point of its playback.
#pragma once

#include <cstdint>
#include <span>

#include "viewer/core/byte_source.h"

namespace scenova {

class LimitedSource final : public ByteSource {
 public:
  LimitedSource(ByteSource& inner, uint64_t budget) : inner_(inner), left_(budget) {}
  LimitedSource(const LimitedSource&) = delete;
  LimitedSource& operator=(const LimitedSource&) = delete;

 protected:
  // The inner source's blocks are passed on as they are, the last one cut at the budget.
  bool refill() override {
    if (left_ == 0) return false;
    const std::span<const uint8_t> block = inner_.takeBlock();
    if (block.empty()) return false;
    const uint64_t size = block.size() < left_ ? block.size() : left_;
    left_ -= size;
    pos_ = block.data();
    end_ = pos_ + size;
    return true;
  }

 private:
  ByteSource& inner_;
  uint64_t left_;
};

}  // namespace scenova
