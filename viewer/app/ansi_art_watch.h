// Watches a file's bytes on their way to the reader for the marks of ANSI art: escape sequences
// (ESC '[') and no RIPscrip command line ("!|") anywhere, so the default mode can say that the
// black picture it drew is art that --extended draws.
#pragma once

#include <cstdint>
#include <span>

#include "viewer/core/byte_source.h"

namespace scenova {

class AnsiArtWatch final : public ByteSource {
 public:
  explicit AnsiArtWatch(ByteSource& inner) : inner_(inner) {}
  AnsiArtWatch(const AnsiArtWatch&) = delete;
  AnsiArtWatch& operator=(const AnsiArtWatch&) = delete;

  // Over the bytes taken so far.
  bool looksLikeAnsiArt() const { return sawEscape_ && !sawCommandLine_; }

 protected:
  // The inner source's blocks are passed on as they are: nothing is copied.
  bool refill() override {
    const std::span<const uint8_t> block = inner_.takeBlock();
    if (block.empty()) return false;
    if (!sawCommandLine_) scan(block);  // once a command line is seen, the answer is known
    pos_ = block.data();
    end_ = pos_ + block.size();
    return true;
  }

 private:
  static constexpr uint8_t kEscape = 27;

  void scan(std::span<const uint8_t> block) {
    for (const uint8_t byte : block) {
      if (previous_ == kEscape && byte == '[') sawEscape_ = true;
      if (previous_ == '!' && byte == '|') sawCommandLine_ = true;
      previous_ = byte;
    }
  }

  ByteSource& inner_;
  uint8_t previous_ = 0;  // the last byte of the block before, for marks split between blocks
  bool sawEscape_ = false;
  bool sawCommandLine_ = false;
};

}  // namespace scenova
