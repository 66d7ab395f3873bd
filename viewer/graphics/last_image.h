// The block getimage made last, kept with its pixels: a picture pastes the block it took again and
// again, and copying rows of pixels costs far less than building each one from the bit planes.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace bgi {

struct LastImage {
  std::vector<uint8_t> block;   // its header and strips as getimage wrote them; empty: none kept
  std::vector<uint8_t> pixels;  // its colour indices, row by row, as wide as the block (the vector may be longer)

  // The pixels of a block whose first `bytes` bytes are those of the one kept (the same header,
  // so the same size, and the same strips), else nullptr.
  const uint8_t* pixelsOf(std::span<const uint8_t> other, std::size_t bytes) const {
    if (block.empty() || bytes != block.size() || std::memcmp(other.data(), block.data(), bytes) != 0) return nullptr;
    return pixels.data();
  }
};

}  // namespace bgi
