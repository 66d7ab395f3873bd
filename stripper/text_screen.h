// The text screen: a colour terminal driven with ANSI escapes, or plain text when there is no terminal.
#pragma once

#include <csignal>
#include <string>
#include <string_view>

#include "stripper/byte_sink.h"
#include "stripper/logo.h"

namespace tidyans {

enum class ScreenMode {
  Terminal,  // clear, logo and cursor moves as escapes; the terminal turns each line end into CR LF
  Plain,     // the texts alone, as lines of standard output
};

// A file name as the user may safely see it: control bytes (C0, DEL and C1, also C1 written in UTF-8) become
// "?"; other UTF-8 characters stay.
std::string shownName(std::string_view name);

// Thrown once Ctrl-Break has been noticed and "^C" shown; the program ends with exit code 255.
struct BreakRequested {};

// Every output first looks at the Ctrl-Break flag. Output is buffered and reaches the sink at line ends,
// when the buffer fills, and on flush().
class TextScreen {
 public:
  TextScreen(ScreenMode mode, ByteSink& sink, const volatile std::sig_atomic_t& breakFlag, int columns = 80);
  ~TextScreen();
  TextScreen(const TextScreen&) = delete;
  TextScreen& operator=(const TextScreen&) = delete;

  bool isTerminal() const { return mode_ == ScreenMode::Terminal; }
  void clear();
  void drawLogo(const LogoCells& logo);
  // Cursor to column 1 of `row` (from 1).
  void moveCursorToRow(int row);
  void write(std::string_view text);
  // The name as shownName() gives it.
  void writeName(std::string_view name);
  void lineEnd();
  // Ends a started line without looking at Ctrl-Break, and flushes: done before the runtime error report.
  void settle();
  void flush();

 private:
  void checkBreak();
  void append(std::string_view bytes);

  ScreenMode mode_;
  ByteSink& sink_;
  const volatile std::sig_atomic_t& breakFlag_;
  int columns_;
  std::string buffer_;
  bool atLineStart_ = true;
};

}  // namespace tidyans
