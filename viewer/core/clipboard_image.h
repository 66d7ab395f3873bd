// The one image block the viewer holds between commands of a file.
#pragma once

#include <cstdint>
#include <new>
#include <span>
#include <vector>

namespace scenova {

// Empty, or one ImageBlock with its byte count (bytes.size()).
struct ClipboardImage {
  std::vector<uint8_t> bytes;
  bool held() const { return !bytes.empty(); }
  void release() {
    bytes.clear();
    bytes.shrink_to_fit();
  }

  // Every store discards the old content first; a size of 0, or memory that cannot be had,
  // leaves the clipboard empty. Returns whether a block of `size` bytes is now held.
  bool resize(uint16_t size) {
    release();
    if (size == 0) return false;
    try {
      bytes.assign(size, 0);
    } catch (const std::bad_alloc&) {
      release();
    }
    return held();
  }
  // A copy of a whole block (an icon file's bytes).
  void store(std::span<const uint8_t> block) {
    if (resize(static_cast<uint16_t>(block.size())) && bytes.size() == block.size())
      bytes.assign(block.begin(), block.end());
  }
};

}  // namespace scenova
