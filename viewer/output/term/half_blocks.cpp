// Half-block cells, colour codes written only where they change along a row.
#include "viewer/output/term/half_blocks.h"

namespace scenova {

namespace {

// U+2580 in UTF-8: its foreground colour fills the cell's upper half and its background the lower.
constexpr std::string_view kUpperHalf = "\u2580";

// A 24-bit SGR code: selector 38 sets the foreground and 48 the background, so 48 with 0x0000AA
// gives ESC[48;2;0;0;170m.
void appendColour(std::string& out, int selector, uint32_t rgb) {
  out += "\x1b[";
  out += std::to_string(selector);
  out += ";2;";
  out += std::to_string(rgb >> 16 & 0xFF);
  out += ';';
  out += std::to_string(rgb >> 8 & 0xFF);
  out += ';';
  out += std::to_string(rgb & 0xFF);
  out += 'm';
}

}  // namespace

std::string encodeHalfBlocks(const IndexPicture& picture, const std::array<uint32_t, 16>& rgb, int top, int left) {
  std::string out;
  // No colour equals this value, so the first cell of every row always writes its codes.
  constexpr uint32_t kNone = 0xFFFFFFFFu;
  for (int y = 0; y < picture.height; y += 2) {
    // Two pixel rows share a text row, so pixel row y goes to text row top + y / 2.
    out += "\x1b[" + std::to_string(top + y / 2) + ";" + std::to_string(left) + "H";
    uint32_t fg = kNone, bg = kNone;
    const uint8_t* upper = picture.pixels.data() + static_cast<std::ptrdiff_t>(y) * picture.width;
    const uint8_t* lower = y + 1 < picture.height ? upper + picture.width : nullptr;
    for (int x = 0; x < picture.width; ++x) {
      // Only the low four bits of an index are used, which keeps it within the 16 colours; the
      // missing row below an odd last row is black.
      const uint32_t up = rgb[upper[x] & 15], down = lower ? rgb[lower[x] & 15] : 0;
      if (up == down) {  // a space in the background colour: fewer bytes for plain areas
        if (bg != down) appendColour(out, 48, bg = down);
        out += ' ';
        continue;
      }
      // Only colours that changed are written; the foreground is kept across spaces, which do not
      // show it.
      if (fg != up) appendColour(out, 38, fg = up);
      if (bg != down) appendColour(out, 48, bg = down);
      out += kUpperHalf;
    }
    // Reset at each row's end so the last background does not run on past the picture.
    out += "\x1b[0m";
  }
  return out;
}

}  // namespace scenova
