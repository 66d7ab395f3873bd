// The text screen: a colour terminal driven with ANSI escapes, or plain text when there is no terminal.
#include "stripper/text_screen.h"

namespace tidyans {
namespace {

// A terminal gets output soon enough to show progress; a pipe or file in larger pieces.
constexpr std::size_t kTerminalFlushAt = 256;
constexpr std::size_t kPlainFlushAt = 8192;

}  // namespace

std::string shownName(std::string_view name) {
  std::string shown(name);
  for (char& c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = '?';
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
