// Removes ESC [ ? 7 h from a file read in blocks of 1,000 bytes, in one pass over the input.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tidyans {

inline constexpr std::array<uint8_t, 5> kLineWrapOn{0x1B, '[', '?', '7', 'h'};
inline constexpr std::size_t kBlockSize = 1000;

struct CleanedBlock {
  std::size_t outputLength;  // bytes placed in the output, to be written to the temporary file
  std::size_t removals;      // occurrences completed in this block, one "!" each
  std::size_t blockLength;   // bytes of this block that stay in the file
};

// Only occurrences present in the input are removed; one that forms where a removal joins the bytes around
// it stays. An occurrence may straddle two blocks: the up to four bytes of the block's end that could begin
// one are held back until the next block shows whether it completes.
class SequenceRemover {
 public:
  // A block of kBlockSize bytes plus the bytes held back from the block before.
  static constexpr std::size_t kMaxOutput = kBlockSize + kLineWrapOn.size() - 1;

  // Cleans one block of at most kBlockSize bytes. `last` says no block follows, so nothing is held back.
  CleanedBlock clean(std::span<const uint8_t> block, bool last, std::span<uint8_t, kMaxOutput> output);

 private:
  std::array<uint8_t, kLineWrapOn.size() - 1> held_{};
  std::size_t heldLength_ = 0;
};

}  // namespace tidyans
