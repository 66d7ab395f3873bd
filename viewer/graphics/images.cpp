// Image blocks: imagesize, getimage and putimage in the four-plane ImageBlock layout.
// A block holds width - 1 and height - 1 (16-bit, little-endian), then per row four bit-plane
// strips (colour bits 8, 4, 2, 1), each ceil(width / 8) bytes, most significant bit leftmost.
// Both copies work eight pixels at a time: one strip byte per plane against one 64-bit word of
// eight screen bytes (see pixel_word.h); getimage takes sixteen at a time where SSE2 is there.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/pixel_word.h"

namespace bgi {
namespace {

constexpr std::size_t kHeaderBytes = 4;

// Bytes of the header and pixel rows of a width x height block (without the spare word).
std::size_t blockBytes(int width, int height) {
  return kHeaderBytes + static_cast<std::size_t>(height) * 4 * static_cast<std::size_t>((width + 7) / 8);
}

// The eight pixels of a screen row from column x on (n of them, the rest 0); columns off the
// screen, and every column of a row off the screen, read as colour 0.
uint64_t readGroup(const Framebuffer& screen, int x, int y, int n) {
  if (y < 0 || y > kMaxY) return 0;
  const uint8_t* row = &screen.pixels[static_cast<std::size_t>(y) * kScreenWidth];
  if (n == 8 && x >= 0 && x + 7 <= kMaxX) return loadPixelWord(row + x);
  uint64_t word = 0;
  for (int i = 0; i < n; ++i) {
    if (x + i >= 0 && x + i <= kMaxX) word |= static_cast<uint64_t>(row[x + i]) << (8 * i);
  }
  return word;
}

// The strip bytes of row y's groups from column x that lie whole on the screen, 16 pixels at a
// time where SSE2 is there; returns how many groups it did (the rest go eight at a time).
int widePlaneBytes(const Framebuffer& screen, int x, int y, int width, int stripBytes, uint8_t* out) {
  int g = 0;
#if defined(__SSE2__)
  if (y < 0 || y > kMaxY || x < 0) return 0;
  const uint8_t* row = &screen.pixels[static_cast<std::size_t>(y) * kScreenWidth];
  for (; 8 * g + 16 <= width && x + 8 * g + 15 <= kMaxX; g += 2) planeBytes16(row + x + 8 * g, out + g, stripBytes);
#else
  (void)screen, (void)x, (void)y, (void)width, (void)stripBytes, (void)out;
#endif
  return g;
}

// The rows of a block onto the screen, every pixel on it; combine(dst, src) works on whole words.
template <typename Combine>
void putRows(Framebuffer& screen, int ax0, int ay0, int width, int rows, const uint8_t* strips, Combine combine) {
  const int stripBytes = (width + 7) / 8;
  for (int r = 0; r < rows; ++r, strips += 4 * stripBytes) {
    uint8_t* dst = &screen.at(ax0, ay0 + r);
    for (int g = 0; g < stripBytes; ++g, dst += 8) {
      const uint64_t src =
          planesToPixels(strips[g], strips[stripBytes + g], strips[2 * stripBytes + g], strips[3 * stripBytes + g]);
      const int n = std::min(8, width - 8 * g);
      if (n == 8) {
        storePixelWord(dst, combine(loadPixelWord(dst), src));
      } else {
        storePixels(dst, n, combine(loadPixels(dst, n), src));
      }
    }
  }
}

// The rows of a block kept as pixels (see LastImage) onto the screen, every pixel on it.
template <typename Combine>
void putPixelRows(Framebuffer& screen, int ax0, int ay0, int width, int rows, const uint8_t* pixels, Combine combine) {
  for (int r = 0; r < rows; ++r, pixels += width) {
    uint8_t* dst = &screen.at(ax0, ay0 + r);
    int x = 0;
    for (; x + 8 <= width; x += 8) storePixelWord(dst + x, combine(loadPixelWord(dst + x), loadPixelWord(pixels + x)));
    if (x < width) {
      const int n = width - x;
      storePixels(dst + x, n, combine(loadPixels(dst + x, n), loadPixels(pixels + x, n)));
    }
  }
}

// Calls put(combine) with the operation's combine(dst, src) on whole words; an operation other
// than the five draws as a copy.
template <typename Put>
void withOperation(int16_t op, Put&& put) {
  switch (op) {
    case OP_XOR: put([](uint64_t d, uint64_t s) { return d ^ s; }); break;
    case OP_OR: put([](uint64_t d, uint64_t s) { return d | s; }); break;
    case OP_AND: put([](uint64_t d, uint64_t s) { return d & s; }); break;
    case OP_NOT: put([](uint64_t, uint64_t s) { return ~s & kLowNibbles; }); break;
    default: put([](uint64_t, uint64_t s) { return s; }); break;
  }
}

bool isCopy(int16_t op) { return op != OP_XOR && op != OP_OR && op != OP_AND && op != OP_NOT; }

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
  for (int r = 0; r < height; ++r, out += 4 * stripBytes) {
    const int wide = widePlaneBytes(screen_, ax0, ay0 + r, width, stripBytes, out);
    for (int g = wide; g < stripBytes; ++g) {
      const uint64_t pixels = readGroup(screen_, ax0 + 8 * g, ay0 + r, std::min(8, width - 8 * g));
      out[g] = planeByte(pixels, 3);
      out[stripBytes + g] = planeByte(pixels, 2);
      out[2 * stripBytes + g] = planeByte(pixels, 1);
      out[3 * stripBytes + g] = planeByte(pixels, 0);
    }
  }
  keepImage(ax0, ay0, width, height, block.first(blockBytes(width, height)));
}

// Keeps a block whose every pixel came from the screen, with those pixels.
void BgiDevice::keepImage(int ax0, int ay0, int width, int height, std::span<const uint8_t> block) {
  if (ax0 < 0 || ay0 < 0 || ax0 + width - 1 > kMaxX || ay0 + height - 1 > kMaxY) return;
  lastImage_.block.assign(block.begin(), block.end());
  const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (lastImage_.pixels.size() < size) lastImage_.pixels.resize(size);  // grown only: no zeros written each time
  uint8_t* out = lastImage_.pixels.data();
  for (int r = 0; r < height; ++r, out += width) {
    const uint8_t* row = &screen_.at(ax0, ay0 + r);
    int x = 0;
    for (; x + 8 <= width; x += 8) storePixelWord(out + x, loadPixelWord(row + x) & kLowNibbles);
    for (; x < width; ++x) out[x] = row[x] & 0x0F;
  }
}

// Top-left corner relative to the viewport. Nothing is drawn when the block would cross the
// screen's left, right or top edge; rows past the bottom edge are cut. The viewport does not clip.
// An operation other than the five draws as a copy.
void BgiDevice::putimage(int16_t left, int16_t top, std::span<const uint8_t> block, int16_t op) {
  if (block.size() < kHeaderBytes) return;
  const int width = (block[0] | block[1] << 8) + 1, height = (block[2] | block[3] << 8) + 1;
  if (blockBytes(width, height) > block.size()) return;  // shorter than its header says
  const int ax0 = absX(left), ay0 = absY(top);
  if (ax0 < 0 || ay0 < 0 || ax0 + width - 1 > kMaxX) return;
  const int rows = std::min(height, kMaxY - ay0 + 1);
  changed_.add(ax0, ay0, ax0 + width - 1, ay0 + rows - 1);
  if (const uint8_t* pixels = lastImage_.pixelsOf(block, blockBytes(width, height))) {
    if (isCopy(op)) {
      for (int r = 0; r < rows; ++r) {
        std::memcpy(&screen_.at(ax0, ay0 + r), pixels + static_cast<std::ptrdiff_t>(r) * width,
                    static_cast<std::size_t>(width));
      }
    } else {
      withOperation(op, [&](auto combine) { putPixelRows(screen_, ax0, ay0, width, rows, pixels, combine); });
    }
    return;
  }
  const uint8_t* strips = block.data() + kHeaderBytes;
  withOperation(op, [&](auto combine) { putRows(screen_, ax0, ay0, width, rows, strips, combine); });
}

}  // namespace bgi
