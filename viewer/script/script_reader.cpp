// The reader keeps only the current and the previous byte and never goes back.
#include "viewer/script/script_reader.h"

#include <cstdint>

namespace scenova {

namespace {

constexpr int kLineFeed = 10;
constexpr int kCarriageReturn = 13;
constexpr int kBar = '|';
constexpr int kBackslash = '\\';
constexpr uint16_t kMaxArgumentLength = kArgumentBufferSize - 1;

bool isTerminator(int c) { return c == kLineFeed || c == kCarriageReturn || c == kBar || c == kEndOfFile; }
bool isLineEnd(int c) { return c == kLineFeed || c == kCarriageReturn; }

// One command, entered just after its bar; returns the byte that ended it.
int readCommand(ByteSource& in, ArgumentBuffer& arguments, CommandSink& sink) {
  uint32_t level = 0;
  int c = in.next();
  while (c >= '0' && c <= '9') {
    level = level * 10 + static_cast<uint32_t>(c - '0');  // unsigned: wraps modulo 2^32 by design
    c = in.next();
  }
  const int letter = c;  // whatever it is, a terminator included
  uint16_t length = 0;
  while (!isTerminator(c)) {
    c = in.next();
    if (c == kBackslash) {
      c = in.next();
      if (isLineEnd(c)) c = in.next();  // a continuation skips one line-end byte
    }
    // Bytes past the buffer's 1,023 are read on to the terminator and dropped.
    if (!isTerminator(c) && length < kMaxArgumentLength) arguments[length++] = static_cast<char>(c);
  }
  arguments[length] = '\0';
  if (letter != kEndOfFile) sink.command(ScriptCommand{level, letter, arguments.data(), length});
  return c;
}

}  // namespace

void readScript(ByteSource& in, ArgumentBuffer& arguments, CommandSink& sink) {
  int current = kLineFeed;  // so that an introducer in the very first byte counts
  while (current != kEndOfFile && !sink.stopped()) {
    const int previous = current;
    current = in.next();
    const bool introducer = (current == '!' && isLineEnd(previous)) || current == 1 || current == 2;
    if (!introducer) continue;
    current = in.next();  // not itself tested as an introducer
    while (current == kBar && !sink.stopped()) current = readCommand(in, arguments, sink);
  }
}

}  // namespace scenova
