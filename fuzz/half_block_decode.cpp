// The half-block reader: a byte or a sequence at a time, every loop bounded by the text's length.
#include "fuzz/half_block_decode.h"

#include "fuzz/fuzz_support.h"

namespace fuzzing {

namespace {

constexpr std::string_view kUpperHalf = "\u2580";
constexpr std::string_view kReset = "\x1b[0m";
constexpr int64_t kUnset = -1;

struct Reader {
  std::string_view text;
  size_t at = 0;

  bool more() const { return at < text.size(); }
  bool take(std::string_view what) {
    if (text.substr(at, what.size()) != what) return false;
    at += what.size();
    return true;
  }
  int number() {
    require(more() && text[at] >= '0' && text[at] <= '9', "a half-block number is missing");
    int value = 0;
    while (more() && text[at] >= '0' && text[at] <= '9') {
      value = value * 10 + (text[at++] - '0');
      require(value <= 100000, "a half-block number is out of range");
    }
    return value;
  }
  void expect(char c, const char* why) { require(more() && text[at++] == c, why); }
};

// ESC [ 38 ; 2 ; r ; g ; b m (foreground) or 48 (background); the ESC [ already taken.
void setColour(Reader& in, int64_t* fg, int64_t* bg) {
  const int selector = in.number();
  require(selector == 38 || selector == 48, "a half-block colour sequence of another kind");
  in.expect(';', "a half-block colour lacks its mode");
  require(in.number() == 2, "a half-block colour is not 24-bit");
  uint32_t rgb = 0;
  for (int k = 0; k < 3; ++k) {
    in.expect(';', "a half-block colour lacks a component");
    const int v = in.number();
    require(v <= 255, "a half-block colour component is past 255");
    rgb = rgb << 8 | static_cast<uint32_t>(v);
  }
  in.expect('m', "a half-block colour sequence does not end");
  (selector == 38 ? *fg : *bg) = rgb;
}

// One row from its cursor move to its colour reset; colours start unset in every row.
void readRow(Reader& in, HalfBlockRow* row) {
  require(in.take("\x1b["), "a half-block row does not start with a cursor move");
  row->row = in.number();
  in.expect(';', "a half-block cursor move lacks its column");
  row->column = in.number();
  in.expect('H', "a half-block cursor move does not end");
  int64_t fg = kUnset, bg = kUnset;
  for (;;) {  // every turn takes at least one byte
    require(in.more(), "a half-block row does not end with the colour reset");
    if (in.take(kReset)) return;
    if (in.take("\x1b[")) {
      setColour(in, &fg, &bg);
    } else if (in.take(" ")) {
      require(bg != kUnset, "a half-block space before its colour");
      row->cells.push_back({static_cast<uint32_t>(bg), static_cast<uint32_t>(bg)});
    } else if (in.take(kUpperHalf)) {
      require(fg != kUnset && bg != kUnset, "a half block before its colours");
      row->cells.push_back({static_cast<uint32_t>(fg), static_cast<uint32_t>(bg)});
    } else {
      require(false, "an unexpected byte in a half-block row");
    }
  }
}

}  // namespace

void decodeHalfBlocks(std::string_view text, std::vector<HalfBlockRow>* rows) {
  Reader in{text};
  rows->clear();
  while (in.more()) readRow(in, &rows->emplace_back());  // every row takes bytes
}

}  // namespace fuzzing
