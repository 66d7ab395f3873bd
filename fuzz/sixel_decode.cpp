// The sixel decoder: a byte at a time, every loop bounded by the text's length.
#include "fuzz/sixel_decode.h"

#include <algorithm>

#include "fuzz/fuzz_support.h"

namespace fuzzing {

namespace {

// One sixel character covers six rows, so band b starts at row 6*b.
constexpr int kBand = 6;
// The check runs after each digit, so the value is at most 100000 before the next multiply; the
// largest intermediate is 1000009, which fits in an int.
constexpr int kLargestNumber = 100000;

// peek returns NUL past the end, so every character-class test simply fails there instead of
// reading out of bounds.
struct Reader {
  std::string_view text;
  size_t at = 0;

  bool more() const { return at < text.size(); }
  char peek() const { return more() ? text[at] : '\0'; }
  // substr clamps at the end of the text, so a sequence that is cut short compares as different
  // and fails the input.
  void expect(std::string_view what, const char* why) {
    require(text.substr(at, what.size()) == what, why);
    at += what.size();
  }
  // At least one digit is required; an empty number fails rather than reading as 0.
  int number() {
    require(more() && peek() >= '0' && peek() <= '9', "a sixel number is missing");
    int value = 0;
    while (more() && peek() >= '0' && peek() <= '9') {
      value = value * 10 + (text[at++] - '0');
      require(value <= kLargestNumber, "a sixel number is out of range");
    }
    return value;
  }
};

// "#n" selects register n; "#n;2;r;g;b" defines it in RGB percent first.
int colour(Reader& in, SixelPicture* into) {
  const int n = in.number();
  // number reads only digits, so n is never negative; only the upper bound, 256 registers, needs
  // checking.
  require(n < static_cast<int>(into->registers.size()), "a sixel colour register is out of range");
  if (in.peek() != ';') {
    // header sets each register to -1, so a component still at -1 marks a register that was never
    // defined.
    require(into->registers[n][0] >= 0, "a sixel colour is used before it is defined");
    return n;
  }
  // Only the ";2;" (RGB) form is accepted; defining a register again simply overwrites it.
  in.expect(";2;", "a sixel colour is not given in RGB");
  for (int k = 0; k < 3; ++k) {
    if (k > 0) in.expect(";", "a sixel colour lacks a component");
    into->registers[n][k] = in.number();
    require(into->registers[n][k] <= 100, "a sixel colour component is past 100 percent");
  }
  return n;
}

// One sixel: the six pixels of column x in band `band` whose bits are set.
void paint(SixelPicture* into, int x, int band, int bits, int colour) {
  // The character '?' (bits 0) paints nothing, so it is allowed even at positions outside the
  // raster.
  if (bits == 0) return;
  const int top = band * kBand;
  // 31 - clz gives the highest set bit, the lowest row painted; for bits 0b000101 it is 2, so row
  // top+2 must be below the height. The rows above it are then inside too.
  require(x < into->width && top + (31 - __builtin_clz(static_cast<unsigned>(bits))) < into->height,
          "a sixel pixel lies outside the raster size");
  const size_t at = static_cast<size_t>(top) * into->width + x;
  bool fresh = true;
  for (int r = 0; r < kBand; ++r) {
    if (!(bits >> r & 1)) continue;
    int16_t& pixel = into->pixels[at + static_cast<size_t>(r) * into->width];
    // The check comes after the loop, so every set bit is still written even when one of the
    // pixels was already painted.
    fresh &= pixel < 0;
    pixel = static_cast<int16_t>(colour);
  }
  require(fresh, "a sixel pixel is painted twice");
}

void header(Reader& in, SixelPicture* into) {
  in.expect("\x1bP0;1;0q", "the sixel sequence does not start as expected");
  in.expect("\"1;1;", "the sixel raster attributes are missing");
  into->width = in.number();
  in.expect(";", "the sixel raster height is missing");
  into->height = in.number();
  for (auto& reg : into->registers) reg = {-1, -1, -1};
  // Each call resets every pixel to -1, reusing the vector's storage from the previous decode.
  into->pixels.assign(static_cast<size_t>(into->width) * into->height, -1);
}

}  // namespace

void decodeSixel(std::string_view text, SixelPicture* into) {
  Reader in{text};
  header(in, into);
  // current stays -1 until the first '#' chooses a colour.
  int x = 0, band = 0, current = -1;
  while (in.more()) {  // every turn takes at least one byte
    const char c = in.text[in.at++];
    if (c >= '?' && c <= '~') {
      require(current >= 0, "a sixel is painted before a colour is chosen");
      require(x < into->width, "a sixel goes past the raster width");
      paint(into, x++, band, c - '?', current);
    } else if (c == '!') {
      // A run such as "!3~" paints the same six-bit sixel in three consecutive columns.
      const int count = in.number();
      require(count > 0, "a sixel run of no sixels");
      require(in.peek() >= '?' && in.peek() <= '~', "a sixel run has no sixel");
      require(current >= 0, "a sixel is painted before a colour is chosen");
      const int bits = in.text[in.at++] - '?';
      // Both x and count are at most 100000, so the sum cannot overflow.
      require(x + count <= into->width, "a sixel run goes past the raster width");
      for (int k = 0; k < count; ++k) paint(into, x++, band, bits, current);
    } else if (c == '#') {
      current = colour(in, into);
    } else if (c == '$') {
      // '$' returns to column 0 of the same band, for the next colour's pass; '-' also moves down
      // one band.
      x = 0;
    } else if (c == '-') {
      x = 0, ++band;
    } else if (c == '\x1b') {
      in.expect("\\", "the sixel sequence ends without its terminator");
      require(!in.more(), "bytes follow the sixel sequence");
      return;
    } else {
      require(false, "an unexpected byte in the sixel sequence");
    }
  }
  // Reached only when the text ends before ESC \.
  require(false, "the sixel sequence has no terminator");
}

}  // namespace fuzzing
