// The escape-sequence state machine. Every byte moves it one step; nothing is buffered but the
// parameters of the sequence under way.
#include "viewer/extended/ansi_parser.h"

namespace scenova {

namespace {

constexpr uint8_t kEscape = 27;
constexpr uint8_t kShiftOut = 14;  // ends an ANSI music string
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kMaxSequenceLength = 32;
constexpr int16_t kMaxParam = 9999;

AnsiAction control(uint8_t byte) {
  AnsiAction a;
  a.kind = AnsiAction::Kind::kControl;
  a.byte = byte;
  return a;
}

}  // namespace

AnsiAction AnsiParser::feed(uint8_t byte) {
  switch (state_) {
    case State::kText:
      if (byte == kEscape) {
        state_ = State::kEscape;
        return {};
      }
      if (byte < 32) return control(byte);
      {
        AnsiAction a;
        a.kind = AnsiAction::Kind::kPrint;
        a.byte = byte;
        return a;
      }
    case State::kEscape:
      if (byte == '[') {
        state_ = State::kSequence;
        pending_ = AnsiAction{};
        length_ = 0;
        return {};
      }
      state_ = State::kText;
      return byte < 32 && byte != kEscape ? control(byte) : AnsiAction{};  // other ESC pairs do nothing here
    case State::kMusic:
      // The music is not played; a line end also ends it, so that a missing SO loses one line at most.
      if (byte == kShiftOut) state_ = State::kText;
      if (byte == kLineFeed) {
        state_ = State::kText;
        return control(byte);
      }
      return {};
    case State::kSequence: return sequenceByte(byte);
  }
  return {};
}

AnsiAction AnsiParser::sequenceByte(uint8_t byte) {
  if (byte < 32) {  // a control byte cancels the sequence and acts as itself
    state_ = byte == kEscape ? State::kEscape : State::kText;
    return byte == kEscape ? AnsiAction{} : control(byte);
  }
  if (++length_ > kMaxSequenceLength) {
    state_ = State::kText;
    return {};
  }
  if ((byte == 'M' || byte == 'N') && length_ == 1) {
    state_ = State::kMusic;
    return {};
  }
  if (byte >= '0' && byte <= '9') {
    if (pending_.count == 0) pending_.count = 1;
    int16_t& p = pending_.params[pending_.count - 1u];
    p = static_cast<int16_t>(p > (kMaxParam - 9) / 10 ? kMaxParam : p * 10 + (byte - '0'));
    return {};
  }
  if (byte == ';') {
    if (pending_.count == 0) pending_.count = 1;
    if (pending_.count < pending_.params.size()) ++pending_.count;
    return {};
  }
  if (byte == '?' || byte == '<' || byte == '=' || byte == '>') {
    pending_.privateMarker = true;
    return {};
  }
  if (byte >= 0x22 && byte <= 0x2F) return {};  // intermediate bytes are read and not used
  // A final byte; '!' also ends the terminal-query sequences of RIPscrip terminals.
  state_ = State::kText;
  AnsiAction done = pending_;
  done.kind = AnsiAction::Kind::kSequence;
  done.byte = byte;
  return done;
}

}  // namespace scenova
