// The removal of ESC [?7h from blocks: within a block, across two blocks, and what must stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stripper/sequence_remover.h"
#include "stripper_test_support.h"

namespace tidyans {
namespace {

using testing::fillerBytes;
using testing::kEsc7h;

// Output is joined across all blocks, while removals and lengths are kept per block.
struct Outcome {
  std::string output;
  std::vector<std::size_t> removals;      // per block
  std::vector<std::size_t> blockLengths;  // per block
};

// Feeds the blocks in order; the last one is marked as such.
Outcome cleanBlocks(const std::vector<std::string>& blocks) {
  // One remover serves every block so that bytes held back at a block's end carry into the next.
  // The one output buffer is reused for each call.
  SequenceRemover remover;
  std::array<uint8_t, SequenceRemover::kMaxOutput> out{};
  Outcome outcome;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(blocks[i].data());
    // The flag marks the last block, so any held start bytes are written out rather than held.
    const CleanedBlock r = remover.clean({bytes, blocks[i].size()}, i + 1 == blocks.size(), out);
    outcome.output.append(reinterpret_cast<const char*>(out.data()), r.outputLength);
    outcome.removals.push_back(r.removals);
    outcome.blockLengths.push_back(r.blockLength);
  }
  return outcome;
}

std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

struct OneBlockCase {
  const char* what;
  std::string block;
  std::string expected;
  std::size_t removals;
};

// Lets gtest name a failing case by its description.
void PrintTo(const OneBlockCase& c, std::ostream* os) { *os << c.what; }

class OneBlock : public ::testing::TestWithParam<OneBlockCase> {};

// For a single block, blockLength equals the length of the output.
TEST_P(OneBlock, RemovesEveryOccurrenceOfTheInputAndKeepsTheRestInOrder) {
  const OneBlockCase& c = GetParam();
  const Outcome outcome = cleanBlocks({c.block});
  EXPECT_EQ(outcome.output, c.expected);
  EXPECT_EQ(outcome.removals[0], c.removals);
  EXPECT_EQ(outcome.blockLengths[0], c.expected.size());
}

// "nested": removing the inner copy forms a new sequence, which stays because only input bytes are
// matched. "escape before": extra ESC bytes do not spoil the match that follows. All 25
// occurrences in one block are removed. An upper-case H does not match.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneBlock,
    ::testing::Values(OneBlockCase{"empty", "", "", 0}, OneBlockCase{"none", "ab\x1b[?7lc", "ab\x1b[?7lc", 0},
                      OneBlockCase{"apart", "a" + kEsc7h + "bc" + kEsc7h + "d", "abcd", 2},
                      OneBlockCase{"adjacent", "xy" + kEsc7h + kEsc7h + "z", "xyz", 2},
                      OneBlockCase{"whole block", kEsc7h, "", 1},
                      // The outer sequence only forms once the inner one is gone, so it stays.
                      OneBlockCase{"nested", "\x1b[?" + kEsc7h + "7h", "\x1b[?7h", 1},
                      OneBlockCase{"escape before", "\x1b\x1b" + kEsc7h + "q", "\x1b\x1bq", 1},
                      OneBlockCase{"more than twenty", repeated("ab" + kEsc7h, 25) + "end", repeated("ab", 25) + "end",
                                   25},
                      OneBlockCase{"dangling start at the end of the file", "abc\x1b[?7", "abc\x1b[?7", 0},
                      OneBlockCase{"upper-case H is another sequence", "\x1b[?7H", "\x1b[?7H", 0}),
    [](const auto& info) {
      // Turns the description into a valid test name by replacing each non-alphanumeric byte with
      // '_'.
      std::string name = info.param.what;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

// For each split from 1 to 4, the first block ends with the head of the sequence and the second
// starts with its tail. The removal is counted in the second block, and that block loses only its
// own part: with split 2, its length is kBlockSize − 3. The empty third block marks the end.
TEST(SequenceRemover, FindsAnOccurrenceSplitAtEachPointBetweenTwoBlocks) {
  for (std::size_t split = 1; split < kEsc7h.size(); ++split) {
    SCOPED_TRACE(split);
    const std::string first = fillerBytes(kBlockSize - split, 1) + kEsc7h.substr(0, split);
    const std::string second = kEsc7h.substr(split) + fillerBytes(kBlockSize - (5 - split), 2);
    const Outcome outcome = cleanBlocks({first, second, ""});
    EXPECT_EQ(outcome.output, fillerBytes(kBlockSize - split, 1) + fillerBytes(kBlockSize - (5 - split), 2));
    EXPECT_EQ(outcome.removals, (std::vector<std::size_t>{0, 1, 0}));
    // The block where it ends loses its own bytes of it.
    EXPECT_EQ(outcome.blockLengths[1], kBlockSize - (5 - split));
  }
}

// The three held bytes meet "7x", which breaks the match, so they are written before the second
// block's own bytes. The full occurrence later in that block is still removed.
TEST(SequenceRemover, HeldStartThatDoesNotContinueIsWrittenBeforeTheNextBlock) {
  const std::string first = fillerBytes(kBlockSize - 3, 3) + "\x1b[?";
  const Outcome outcome = cleanBlocks({first, "7x" + kEsc7h, ""});
  EXPECT_EQ(outcome.output, first + "7x");
  EXPECT_EQ(outcome.removals, (std::vector<std::size_t>{0, 1, 0}));
}

// Removing the occurrence joins the held start with "7h" into a new sequence, which is kept.
TEST(SequenceRemover, SequenceFormedAcrossBlocksByARemovalStays) {
  const std::string first = fillerBytes(kBlockSize - 3, 4) + "\x1b[?";
  const Outcome outcome = cleanBlocks({first, kEsc7h + "7h", ""});
  EXPECT_EQ(outcome.output, first + "7h");
}

// Two bytes held at the end of the file are written out once the empty last block arrives, and
// nothing is counted as removed.
TEST(SequenceRemover, HeldStartAtTheEndOfTheFileIsKept) {
  const std::string first = fillerBytes(kBlockSize - 2, 5) + "\x1b[";
  const Outcome outcome = cleanBlocks({first, ""});
  EXPECT_EQ(outcome.output, first);
  EXPECT_EQ(outcome.removals, (std::vector<std::size_t>{0, 0}));
}

// A block made only of the sequence, 200 times over, gives output of length 0, with all 200
// removals counted in that block.
TEST(SequenceRemover, BlockOfNothingButOccurrencesIsEmptied) {
  const Outcome outcome = cleanBlocks({repeated(kEsc7h, 200), "tail", ""});
  EXPECT_EQ(outcome.output, "tail");
  EXPECT_EQ(outcome.removals, (std::vector<std::size_t>{200, 0, 0}));
  EXPECT_EQ(outcome.blockLengths, (std::vector<std::size_t>{0, 4, 0}));
}

}  // namespace
}  // namespace tidyans
