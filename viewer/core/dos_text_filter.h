// DOS text reading over any byte source: every carriage return is dropped and a Ctrl-Z byte ends
// the text; every other byte, 255 included, is passed on unchanged. Everything that reads a
// script as the program does (file loop, tests, benchmarks, fuzzers) reads through this filter.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "viewer/core/byte_source.h"

namespace scenova {

class DosTextFilter final : public ByteSource {
 public:
  explicit DosTextFilter(ByteSource& raw) : raw_(raw) {}
  DosTextFilter(const DosTextFilter&) = delete;
  DosTextFilter& operator=(const DosTextFilter&) = delete;

 protected:
  bool refill() override;

 private:
  ByteSource& raw_;
  std::span<const uint8_t> pending_;  // raw bytes taken but not yet filtered
  bool ended_ = false;                // the raw end or a Ctrl-Z was reached
  std::array<uint8_t, 16384> block_{};
};

}  // namespace scenova
