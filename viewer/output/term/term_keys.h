// Keys typed in a terminal as the DOS keyboard delivered them: a byte, or a zero and a PC scan
// code for the keys that send escape sequences (Delete is ESC [ 3 ~). Esc alone is told from the
// start of a sequence by the pause after it.
#pragma once

#include <cstdint>
#include <functional>

namespace scenova {

// The next input byte within timeoutMs (-1: forever): 0-255, kNoByte after the time-out, or
// kInputEnded when the input is closed.
inline constexpr int kNoByte = -1;
inline constexpr int kInputEnded = -2;
using ReadTermByte = std::function<int(int timeoutMs)>;

// How long the rest of an escape sequence may take to follow its ESC.
inline constexpr int kSequenceGapMs = 60;

struct TermKey {
  uint8_t bytes[2] = {0, 0};
  int count = 0;  // 0: the input ended
};

// Waits for the next key press. The terminal's own reports (answers to queries that came late)
// and the trailing bytes of a UTF-8 character are passed over, so that one press is one key.
TermKey readTermKey(const ReadTermByte& read);

}  // namespace scenova
