// The pixels one XOR drawing call has changed so far, so that a pixel its segments reach twice is
// changed once. Kept by the device from call to call: a screen of bits made for every call was a
// 28 KB heap block per thick line; now only the words a call marked are cleared after it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "viewer/graphics/framebuffer.h"

namespace bgi {

class XorMarks {
 public:
  // Marks the pixel at index (Framebuffer::offset); true when this call had not marked it yet.
  bool mark(std::size_t index) {
    if (bits_.empty()) bits_.assign(kWords, 0);
    const std::size_t word = index / 64;
    const uint64_t bit = uint64_t{1} << (index % 64);
    if ((bits_[word] & bit) != 0) return false;
    bits_[word] |= bit;
    const int row = static_cast<int>(word / kRowWords), column = static_cast<int>(word % kRowWords);
    top_ = std::min(top_, row);
    bottom_ = std::max(bottom_, row);
    left_ = std::min(left_, column);
    right_ = std::max(right_, column);
    return true;
  }

  // Forgets every mark: the call is over. Clears the box of words marked, nothing else.
  void clear() {
    for (int row = top_; row <= bottom_; ++row)
      std::fill_n(bits_.begin() + static_cast<std::ptrdiff_t>(row * kRowWords + left_), right_ - left_ + 1, 0);
    top_ = kScreenHeight;
    bottom_ = -1;
    left_ = kRowWords;
    right_ = -1;
  }

 private:
  static constexpr int kRowWords = kScreenWidth / 64;  // a row is a whole number of words
  static_assert(kScreenWidth % 64 == 0);
  static constexpr std::size_t kWords = static_cast<std::size_t>(kRowWords) * kScreenHeight;

  std::vector<uint64_t> bits_;                                             // a bit per screen pixel, made on first use
  int top_ = kScreenHeight, bottom_ = -1, left_ = kRowWords, right_ = -1;  // rows and words marked
};

}  // namespace bgi
