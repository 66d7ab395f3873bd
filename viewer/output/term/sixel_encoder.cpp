// Sixel encoding for 16 colours: each band of six rows is one pass per colour that occurs in it,
// built from per-column bit masks gathered in a single sweep.
#include "viewer/output/term/sixel_encoder.h"

#include <algorithm>

namespace scenova {

namespace {

constexpr int kColours = 16;
constexpr int kBand = 6;

void appendNumber(std::string& out, int value) { out += std::to_string(value); }

// A run of one sixel character: !N<c> when that is shorter than the characters themselves.
void appendRun(std::string& out, char sixel, int count) {
  if (count > 3) {
    out += '!';
    appendNumber(out, count);
    out += sixel;
  } else {
    out.append(static_cast<size_t>(count), sixel);
  }
}

void appendRegisters(std::string& out, const std::array<uint32_t, 16>& rgb) {
  for (int c = 0; c < kColours; ++c) {
    out += '#';
    appendNumber(out, c);
    out += ";2";
    for (const int shift : {16, 8, 0}) {  // RGB in percent, as the protocol has it
      out += ';';
      appendNumber(out, (static_cast<int>(rgb[static_cast<std::size_t>(c)] >> shift & 0xFF) * 100 + 127) / 255);
    }
  }
}

// Where the rows of column x that show colour c are kept in a band's masks.
std::size_t maskIndex(int x, int c) { return static_cast<std::size_t>(x * kColours + c); }

// One band: masks[x * 16 + c] holds the rows of column x that show colour c.
void appendBand(std::string& out, const std::vector<uint8_t>& masks, int width, uint16_t present) {
  bool first = true;
  for (int c = 0; c < kColours; ++c) {
    if (!(present >> c & 1)) continue;
    if (!first) out += '$';  // back to the band's start for the next colour
    first = false;
    out += '#';
    appendNumber(out, c);
    int x = 0;
    // Trailing columns without this colour are left out.
    int end = width;
    while (end > 0 && masks[maskIndex(end - 1, c)] == 0) --end;
    while (x < end) {
      const uint8_t bits = masks[maskIndex(x, c)];
      int run = 1;
      while (x + run < end && masks[maskIndex(x + run, c)] == bits) ++run;
      appendRun(out, static_cast<char>('?' + bits), run);
      x += run;
    }
  }
}

}  // namespace

std::string encodeSixel(const IndexPicture& picture, const std::array<uint32_t, 16>& rgb) {
  std::string out = "\x1bP0;1;0q\"1;1;";  // pixels left at 0 keep what was there; aspect 1:1
  appendNumber(out, picture.width);
  out += ';';
  appendNumber(out, picture.height);
  appendRegisters(out, rgb);
  std::vector<uint8_t> masks(static_cast<size_t>(picture.width) * kColours);
  for (int top = 0; top < picture.height; top += kBand) {
    std::fill(masks.begin(), masks.end(), 0);
    uint16_t present = 0;
    const int rows = std::min(kBand, picture.height - top);
    for (int r = 0; r < rows; ++r) {
      const uint8_t* row = picture.pixels.data() + static_cast<std::ptrdiff_t>(top + r) * picture.width;
      for (int x = 0; x < picture.width; ++x) {
        const int c = row[x] & 15;
        masks[maskIndex(x, c)] |= static_cast<uint8_t>(1 << r);
        present |= static_cast<uint16_t>(1 << c);
      }
    }
    appendBand(out, masks, picture.width, present);
    out += '-';
  }
  out += "\x1b\\";
  return out;
}

}  // namespace scenova
