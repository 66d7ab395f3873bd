// Image blocks: imagesize, getimage and putimage in the four-plane ImageBlock layout.
// A block holds width - 1 and height - 1 (16-bit, little-endian), then per row four bit-plane
// strips (colour bits 8, 4, 2, 1), each ceil(width / 8) bytes, most significant bit leftmost.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "viewer/graphics/bgi_device.h"

namespace bgi {
namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr int kPlaneBits[4] = {8, 4, 2, 1};

// Bytes of the header and pixel rows of a width x height block (without the spare word).
std::size_t blockBytes(int width, int height) {
  return kHeaderBytes + static_cast<std::size_t>(height) * 4 * static_cast<std::size_t>((width + 7) / 8);
}

uint8_t combine(uint8_t dst, uint8_t src, int16_t op) {
  switch (op) {
    case OP_XOR: return dst ^ src;
    case OP_OR: return dst | src;
    case OP_AND: return dst & src;
    case OP_NOT: return static_cast<uint8_t>(~src & 0x0F);
    default: return src;
  }
}

}  // namespace

uint16_t BgiDevice::imagesize(int16_t left, int16_t top, int16_t right, int16_t bottom) const {
  const int width = std::abs(right - left) + 1, height = std::abs(bottom - top) + 1;
  const std::size_t bytes = blockBytes(width, height) + 2;  // the spare word is counted
  return bytes > 0xFFFF ? 0 : static_cast<uint16_t>(bytes);
}

// Corners in either order, relative to the viewport; pixels off the screen read as colour 0.
// A block too small for the picture is left untouched.
void BgiDevice::getimage(int16_t left, int16_t top, int16_t right, int16_t bottom, std::span<uint8_t> block) {
  const int ax0 = absX(std::min(left, right)), ay0 = absY(std::min(top, bottom));
  const int width = std::abs(right - left) + 1, height = std::abs(bottom - top) + 1;
  if (blockBytes(width, height) > block.size()) return;
  const auto w1 = static_cast<uint16_t>(width - 1), h1 = static_cast<uint16_t>(height - 1);
  block[0] = static_cast<uint8_t>(w1 & 0xFF);
  block[1] = static_cast<uint8_t>(w1 >> 8);
  block[2] = static_cast<uint8_t>(h1 & 0xFF);
  block[3] = static_cast<uint8_t>(h1 >> 8);
  const int stripBytes = (width + 7) / 8;
  uint8_t* out = block.data() + kHeaderBytes;
  for (int r = 0; r < height; ++r) {
    const int ay = ay0 + r;
    const bool rowOnScreen = ay >= 0 && ay <= kMaxY;
    for (int plane = 0; plane < 4; ++plane) {
      for (int b = 0; b < stripBytes; ++b) {
        uint8_t byte = 0;
        for (int bit = 0; bit < 8 && b * 8 + bit < width; ++bit) {
          const int ax = ax0 + b * 8 + bit;
          const bool on = rowOnScreen && ax >= 0 && ax <= kMaxX && (screen_.at(ax, ay) & kPlaneBits[plane]);
          if (on) byte |= static_cast<uint8_t>(0x80 >> bit);
        }
        *out++ = byte;
      }
    }
  }
}

// Top-left corner relative to the viewport. Nothing is drawn when the block would cross the
// screen's left, right or top edge; rows past the bottom edge are cut. The viewport does not clip.
void BgiDevice::putimage(int16_t left, int16_t top, std::span<const uint8_t> block, int16_t op) {
  if (block.size() < kHeaderBytes) return;
  const int width = (block[0] | block[1] << 8) + 1, height = (block[2] | block[3] << 8) + 1;
  if (blockBytes(width, height) > block.size()) return;  // shorter than its header says
  const int ax0 = absX(left), ay0 = absY(top);
  if (ax0 < 0 || ay0 < 0 || ax0 + width - 1 > kMaxX) return;
  const int stripBytes = (width + 7) / 8;
  const int rows = std::min(height, kMaxY - ay0 + 1);
  for (int r = 0; r < rows; ++r) {
    const uint8_t* strips = block.data() + kHeaderBytes + static_cast<std::size_t>(r) * 4 * stripBytes;
    for (int c = 0; c < width; ++c) {
      const uint8_t mask = static_cast<uint8_t>(0x80 >> (c & 7));
      uint8_t color = 0;
      for (int plane = 0; plane < 4; ++plane) {
        if (strips[plane * stripBytes + c / 8] & mask) color |= static_cast<uint8_t>(kPlaneBits[plane]);
      }
      uint8_t& p = screen_.at(ax0 + c, ay0 + r);
      p = combine(p, color, op);
    }
  }
}

}  // namespace bgi
