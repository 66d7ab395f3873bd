// The DOS text rules, applied a block at a time.
#include "viewer/core/dos_text_filter.h"

#include <algorithm>
#include <cstring>

namespace scenova {

namespace {
constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kCtrlZ = 26;
}  // namespace

bool DosTextFilter::refill() {
  while (!ended_) {
    if (pending_.empty()) pending_ = raw_.takeBlock();
    if (pending_.empty()) {
      ended_ = true;
      break;
    }
    // A raw block larger than block_ is filtered in pieces; the rest stays in pending_ for the
    // next refill.
    const size_t n = std::min(pending_.size(), block_.size());
    const uint8_t* from = pending_.data();
    const uint8_t* last = from + n;
    // Bytes from the Ctrl-Z on are never copied, and ended_ stops any further raw reads.
    if (const void* z = std::memchr(from, kCtrlZ, n)) {
      last = static_cast<const uint8_t*>(z);
      ended_ = true;
    }
    pending_ = pending_.subspan(n);
    const uint8_t* filtered = std::remove_copy(from, last, block_.data(), kCarriageReturn);
    // A piece made only of carriage returns, such as "\r\r", filters to nothing, so the loop reads
    // on instead of handing out an empty block.
    if (filtered != block_.data()) {
      pos_ = block_.data();
      end_ = filtered;
      return true;
    }
  }
  return false;
}

}  // namespace scenova
