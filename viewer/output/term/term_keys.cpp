// Decoding terminal key sequences into DOS keys.
#include "viewer/output/term/term_keys.h"

namespace scenova {

namespace {

constexpr int kEscape = 27;
constexpr int kMaxSequence = 16;  // longer sequences are cut off: no key sends more

// Scan codes of the keys that send ESC [ N ~ (Home, Insert, Delete, End, Page Up, Page Down).
uint8_t tildeScanCode(int number) {
  switch (number) {
    case 1:
    case 7: return 71;
    case 2: return 82;
    case 3: return 83;
    case 4:
    case 8: return 79;
    case 5: return 73;
    case 6: return 81;
    default: return 0;
  }
}

// Arrows and the like (ESC [ A or ESC O A); 0 for a final byte that names no key we know.
uint8_t letterScanCode(int final) {
  switch (final) {
    case 'A': return 72;
    case 'B': return 80;
    case 'C': return 77;
    case 'D': return 75;
    case 'H': return 71;
    case 'F': return 79;
    case 'P': return 59;
    case 'Q': return 60;
    case 'R': return 61;
    case 'S': return 62;
    default: return 0;
  }
}

TermKey extended(uint8_t scanCode) { return {{0, scanCode}, 2}; }

// After ESC [: parameters and intermediates, then the final byte. A report (device attributes
// ESC [ ? ... c, cursor position ... R, window size ... t) is no key.
struct Sequence {
  bool isKey = true;
  TermKey key;
};

Sequence readCsi(const ReadTermByte& read) {
  int number = 0;
  bool firstParameter = true;  // the key's number; modifiers follow it (ESC [ 3 ; 5 ~ is Ctrl+Delete)
  bool privateMarker = false;
  for (int i = 0; i < kMaxSequence; ++i) {
    const int b = read(kSequenceGapMs);
    if (b < 0) return {true, extended(0)};
    if (b == '?' || b == '>') privateMarker = true;
    if (b >= '0' && b <= '9' && firstParameter && number < 1000) number = number * 10 + (b - '0');
    if (b == ';') firstParameter = false;
    if (b < 0x40 || b > 0x7E) continue;
    if (privateMarker || b == 'R' || b == 't') return {false, {}};
    return {true, extended(b == '~' ? tildeScanCode(number) : letterScanCode(b))};
  }
  return {true, extended(0)};
}

// The continuation bytes of a UTF-8 character (their count from the lead byte).
void skipUtf8Tail(const ReadTermByte& read, int lead) {
  const int tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  for (int i = 0; i < tail; ++i) {
    const int b = read(kSequenceGapMs);
    if (b < 0x80 || b > 0xBF) return;
  }
}

}  // namespace

TermKey readTermKey(const ReadTermByte& read) {
  for (;;) {
    const int b = read(-1);
    if (b < 0) return {};
    if (b >= 0xC0 && b <= 0xF7) {  // one key however many bytes its character takes
      skipUtf8Tail(read, b);
      return {{static_cast<uint8_t>(b), 0}, 1};
    }
    if (b != kEscape) return {{static_cast<uint8_t>(b), 0}, 1};
    const int next = read(kSequenceGapMs);
    if (next == kNoByte || next == kInputEnded) return {{kEscape, 0}, 1};
    if (next == 'O') {
      const int final = read(kSequenceGapMs);
      return extended(final < 0 ? 0 : letterScanCode(final));
    }
    if (next != '[') return extended(0);  // Alt and a key
    const Sequence sequence = readCsi(read);
    if (sequence.isKey) return sequence.key;
  }
}

}  // namespace scenova
