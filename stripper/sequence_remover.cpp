// Removes ESC [ ? 7 h from a file read in blocks of 1,000 bytes, in one pass over the input.
#include "stripper/sequence_remover.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace tidyans {
namespace {

constexpr std::size_t kLength = kLineWrapOn.size();

bool continuesSequence(const uint8_t* bytes, std::size_t from, std::size_t count) {
  return std::memcmp(bytes, kLineWrapOn.data() + from, count) == 0;
}

}  // namespace

CleanedBlock SequenceRemover::clean(std::span<const uint8_t> block, bool last, std::span<uint8_t, kMaxOutput> output) {
  assert(block.size() <= kBlockSize);
  const std::size_t size = block.size();
  const uint8_t* bytes = block.data();
  CleanedBlock result{0, 0, size};
  std::size_t at = 0;

  if (heldLength_ > 0) {
    // The held bytes begin the sequence and hold no other ESC, so only this one candidate needs settling.
    const std::size_t needed = kLength - heldLength_;
    const std::size_t available = std::min(needed, size);
    const bool fits = continuesSequence(bytes, heldLength_, available);
    if (fits && available == needed) {
      ++result.removals;
      result.blockLength -= needed;
      at = needed;
      heldLength_ = 0;
    } else if (fits && !last) {
      // A block too short to settle it (not one of a file's blocks, which are full but for the last).
      std::memcpy(held_.data() + heldLength_, bytes, available);
      heldLength_ += available;
      return result;
    } else {
      std::memcpy(output.data(), held_.data(), heldLength_);
      result.outputLength = heldLength_;
      heldLength_ = 0;
    }
  }

  uint8_t* out = output.data() + result.outputLength;
  // Each turn moves `at` forward by at least one byte.
  while (at < size) {
    const void* found = std::memchr(bytes + at, kLineWrapOn[0], size - at);
    const std::size_t escape = found ? static_cast<std::size_t>(static_cast<const uint8_t*>(found) - bytes) : size;
    std::memcpy(out, bytes + at, escape - at);
    out += escape - at;
    if (escape == size) break;
    const std::size_t left = size - escape;
    if (left >= kLength && continuesSequence(bytes + escape, 0, kLength)) {
      ++result.removals;
      result.blockLength -= kLength;
      at = escape + kLength;
    } else if (left < kLength && !last && continuesSequence(bytes + escape, 0, left)) {
      std::memcpy(held_.data(), bytes + escape, left);
      heldLength_ = left;
      break;
    } else {
      *out++ = kLineWrapOn[0];
      at = escape + 1;
    }
  }
  result.outputLength = static_cast<std::size_t>(out - output.data());
  return result;
}

}  // namespace tidyans
