// The one image block the viewer holds between commands of a file.
#pragma once

#include <cstdint>
#include <vector>

namespace scenova {

// Empty, or one ImageBlock with its byte count (bytes.size()).
struct ClipboardImage {
  std::vector<uint8_t> bytes;
  bool held() const { return !bytes.empty(); }
  void release() { bytes.clear(); bytes.shrink_to_fit(); }
};

}  // namespace scenova
