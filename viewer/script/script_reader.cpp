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

// One command, entered just after its bar; returns the byte that ended it. With bangEnds (the
// later terminals' rule) an unescaped "!" in the argument ends it too.
int readCommand(ByteSource& in, ArgumentBuffer& arguments, CommandSink& sink, bool bangEnds) {
  uint32_t level = 0;
  int c = in.next();
  while (c >= '0' && c <= '9') {
    level = level * 10 + static_cast<uint32_t>(c - '0');  // unsigned: wraps modulo 2^32 by design
    c = in.next();
  }
  const int letter = c;  // whatever it is, a terminator included
  uint16_t length = 0;
  bool ended = isTerminator(c);
  while (!ended) {
    c = in.next();
    bool escaped = false;
    if (c == kBackslash) {
      c = in.next();
      if (isLineEnd(c))
        c = in.next();  // a continuation skips one line-end byte
      else
        escaped = true;
    }
    ended = isTerminator(c) || (bangEnds && c == '!' && !escaped);
    // Bytes past the buffer's 16,384 are read on to the terminator and dropped.
    if (!ended && length < kMaxArgumentLength) arguments[length++] = static_cast<char>(c);
  }
  arguments[length] = '\0';
  if (letter != kEndOfFile) sink.command(ScriptCommand{level, letter, arguments.data(), length});
  return c;
}

// Plain text collected for a sink that wants it, handed over a run at a time.
class TextRun {
 public:
  explicit TextRun(CommandSink& sink) : sink_(sink), wanted_(sink.wantsText()) {}
  void add(int byte) {
    if (!wanted_ || byte == kEndOfFile) return;
    bytes_[length_++] = static_cast<char>(byte);
    if (length_ == bytes_.size()) flush();
  }
  void flush() {
    if (length_ > 0) sink_.text(std::string_view(bytes_.data(), length_));
    length_ = 0;
  }

 private:
  CommandSink& sink_;
  const bool wanted_;
  std::array<char, kTextRunBytes> bytes_{};
  std::size_t length_ = 0;
};

}  // namespace

// Plain text: the bytes between command groups, and an introducer with the byte after it when no
// bar follows. The line end that ends a command group is not text.
void readScript(ByteSource& in, ArgumentBuffer& arguments, CommandSink& sink) {
  TextRun text(sink);
  const bool bangEnds = sink.bangEndsCommands();
  int current = kLineFeed;  // so that an introducer in the very first byte counts
  while (current != kEndOfFile && !sink.stopped()) {
    const int previous = current;
    current = in.next();
    const bool introducer = (current == '!' && isLineEnd(previous)) || current == 1 || current == 2;
    if (!introducer) {
      text.add(current);
      continue;
    }
    const int introducerByte = current;
    current = in.next();  // not itself tested as an introducer
    if (current != kBar && introducerByte == '!') {
      text.add('!');
      text.add(current);
    }
    if (current == kBar) text.flush();
    while (current == kBar && !sink.stopped()) {
      current = readCommand(in, arguments, sink, bangEnds);
      if (bangEnds && current == '!') current = in.next();  // "!|" inside a line starts the next group
    }
  }
  text.flush();
}

}  // namespace scenova
