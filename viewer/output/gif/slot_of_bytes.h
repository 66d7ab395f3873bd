// The animation slot that shows what has arrived after some bytes, worked out again only when the
// count leaves the slot last found: a division by the baud rate after every command would cost
// about as much as drawing it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "viewer/output/modem/modem_line.h"

namespace scenova {

class SlotOfBytes {
 public:
  explicit SlotOfBytes(int baud) : baud_(baud) {}

  // slotOf(modemMicros(bytes, baud)), for counts in any order (quickest when they grow slowly).
  int64_t operator()(int64_t bytes) {
    if (bytes >= from_ && bytes < until_) return slot_;
    slot_ = exact(bytes);
    from_ = bytes;
    // The first count of the next slot, whose time passes kSlotMicros * slot_: the least b with
    // b * kMicrosPerBaudByte / baud >= kSlotMicros * slot_ + 1.
    until_ = std::max(bytes + 1, ((kSlotMicros * slot_ + 1) * baud_ + kMicrosPerBaudByte - 1) / kMicrosPerBaudByte);
    return slot_;
  }

 private:
  static constexpr int64_t kMicrosPerBaudByte = int64_t{kBitsPerByte} * 1'000'000;
  int64_t exact(int64_t bytes) const { return slotOf(modemMicros(bytes, baud_)); }

  int baud_;
  int64_t slot_ = 0, from_ = 0, until_ = 0;  // counts from_ .. until_ - 1 lie in slot_
};

}  // namespace scenova
