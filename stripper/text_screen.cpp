// The text screen: a colour terminal driven with ANSI escapes, or plain text when there is no terminal.
#include "stripper/text_screen.h"

namespace tidyans {
namespace {

// A terminal gets output soon enough to show progress; a pipe or file in larger pieces.
constexpr std::size_t kTerminalFlushAt = 256;
constexpr std::size_t kPlainFlushAt = 8192;

// The length of the well-formed UTF-8 sequence at the start of `text` (no overlong forms, no surrogates),
// or 0 when it starts with none.
std::size_t utf8SequenceLength(std::string_view text) {
  const auto byteAt = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byteAt(0);
  std::size_t length = 0;
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (lead == 0xE0) secondLow = 0xA0;
  if (lead == 0xED) secondHigh = 0x9F;
  if (lead == 0xF0) secondLow = 0x90;
  if (lead == 0xF4) secondHigh = 0x8F;
  if (length == 0 || text.size() < length || byteAt(1) < secondLow || byteAt(1) > secondHigh) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byteAt(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// C0 controls, DEL, and the C1 controls that an 8-bit terminal obeys.
bool isControlByte(unsigned char byte) { return byte < 0x20 || (byte >= 0x7F && byte <= 0x9F); }

}  // namespace

std::string shownName(std::string_view name) {
  std::string shown;
  shown.reserve(name.size());
  // Each turn takes one byte or one whole UTF-8 sequence.
  while (!name.empty()) {
    const std::size_t length = utf8SequenceLength(name);
    if (length == 0) {
      shown += isControlByte(static_cast<unsigned char>(name[0])) ? '?' : name[0];
      name.remove_prefix(1);
      continue;
    }
    // U+0080 to U+009F, the C1 controls in UTF-8 (C2 80 to C2 9F).
    const bool c1 = static_cast<unsigned char>(name[0]) == 0xC2 && static_cast<unsigned char>(name[1]) <= 0x9F;
    shown += c1 ? std::string_view("?") : name.substr(0, length);
    name.remove_prefix(length);
  }
  return shown;
}

TextScreen::TextScreen(ScreenMode mode, ByteSink& sink, const volatile std::sig_atomic_t& breakFlag, int columns)
    : mode_(mode), sink_(sink), breakFlag_(breakFlag), columns_(columns > 0 ? columns : 80) {}

TextScreen::~TextScreen() { flush(); }

void TextScreen::checkBreak() {
  if (breakFlag_ == 0) return;
  flush();
  sink_.discardTypedInput();
  append("^C");
  append("\n");
  flush();
  throw BreakRequested{};
}

void TextScreen::append(std::string_view bytes) {
  buffer_.append(bytes);
  if (buffer_.size() >= (mode_ == ScreenMode::Terminal ? kTerminalFlushAt : kPlainFlushAt)) flush();
}

void TextScreen::clear() {
  checkBreak();
  if (mode_ == ScreenMode::Terminal) append("\x1b[0m\x1b[H\x1b[2J");
  atLineStart_ = true;
}

void TextScreen::drawLogo(const LogoCells& logo) {
  checkBreak();
  if (mode_ == ScreenMode::Terminal) append(logoForTerminal(logo, columns_));
}

void TextScreen::moveCursorToRow(int row) {
  checkBreak();
  if (mode_ == ScreenMode::Terminal) append("\x1b[" + std::to_string(row) + ";1H");
  atLineStart_ = true;
}

void TextScreen::write(std::string_view text) {
  checkBreak();
  if (text.empty()) return;
  append(text);
  atLineStart_ = false;
}

void TextScreen::writeName(std::string_view name) { write(shownName(name)); }

void TextScreen::lineEnd() {
  checkBreak();
  append("\n");
  atLineStart_ = true;
  flush();
}

void TextScreen::settle() {
  if (!atLineStart_) append("\n");
  atLineStart_ = true;
  flush();
}

void TextScreen::flush() {
  if (buffer_.empty()) return;
  sink_.put(buffer_);
  buffer_.clear();
}

}  // namespace tidyans
