// Splits the plain text of a script into what a terminal of the time acted on: characters to
// print, control bytes, and the ANSI escape sequences of ANSI art (ESC [ params final). ANSI
// music (ESC [ M or ESC [ N up to the SO byte) is swallowed whole.
#pragma once

#include <array>
#include <cstdint>

namespace scenova {

struct AnsiAction {
  enum class Kind : uint8_t { kNone, kPrint, kControl, kSequence };
  Kind kind = Kind::kNone;
  uint8_t byte = 0;                 // the character, the control byte or the sequence's final byte
  uint8_t count = 0;                // parameters given
  std::array<int16_t, 8> params{};  // missing ones are 0; each capped at 9999
  bool privateMarker = false;       // '?', '<', '=' or '>' before the parameters

  // Parameter i, or fallback when it is absent or 0 (as cursor moves count it).
  int16_t param(int i, int16_t fallback) const {
    return (i < count && params[static_cast<std::size_t>(i)] != 0) ? params[static_cast<std::size_t>(i)] : fallback;
  }
};

class AnsiParser {
 public:
  AnsiAction feed(uint8_t byte);
  void reset() { *this = AnsiParser{}; }

 private:
  enum class State : uint8_t { kText, kEscape, kSequence, kMusic };
  AnsiAction sequenceByte(uint8_t byte);

  State state_ = State::kText;
  AnsiAction pending_{};
  uint8_t length_ = 0;  // bytes of the sequence so far; a runaway sequence is dropped
};

}  // namespace scenova
