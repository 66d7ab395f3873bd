// What the program sets up of its process and terminal: Ctrl-C as Ctrl-Break, the terminal's echo of it, and
// an ending by SIGTERM or SIGHUP that leaves no temporary file behind.
#pragma once

#include <termios.h>
#include <csignal>

namespace tidyans {

// Ctrl-C raises this flag and nothing more; the screen looks at it before each output.
const volatile std::sig_atomic_t& breakFlag();

// Catches Ctrl-C (SIGINT); lets an oversized file write (SIGXFSZ) and a closed pipe (SIGPIPE) fail as calls
// instead of ending the program. SIGTERM and SIGHUP end it at once, as they would have, after removing the
// temporary file in being (temp_record.h) and giving the terminal its settings back.
void installSignalHandlers();

// The terminal's width in columns, or 80 when it does not say.
int terminalColumns(int fd);

// While it lives, a Ctrl-C typed at the terminal is not echoed by the terminal itself: the program shows
// the "^C" once, where it notices the break.
class QuietBreakEcho {
 public:
  explicit QuietBreakEcho(int fd);
  ~QuietBreakEcho();
  QuietBreakEcho(const QuietBreakEcho&) = delete;
  QuietBreakEcho& operator=(const QuietBreakEcho&) = delete;

 private:
  int fd_;
  bool changed_ = false;
  termios saved_{};
};

}  // namespace tidyans
