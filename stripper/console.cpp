// What the program sets up of its process and terminal: Ctrl-C as Ctrl-Break, the terminal's echo of it, and
// an ending by SIGTERM or SIGHUP that leaves no temporary file behind.
#include "stripper/console.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "stripper/temp_record.h"

namespace tidyans {
namespace {

// Mutable global state only for the signal handlers, which have nowhere else to leave or find their news.
volatile std::sig_atomic_t breakPressed = 0;
// The terminal settings to give back when a signal ends the program; set once, before the handlers may run.
termios terminalToRestore{};
volatile std::sig_atomic_t terminalFd = -1;

extern "C" void onInterrupt(int) { breakPressed = 1; }

// Only async-signal-safe calls: unlinkat, tcsetattr, signal, raise. Ctrl-C keeps its own course (the "^C" at the
// next output, and exit code 255); these two signals ask for an end now, and a blocked write must not delay it.
extern "C" void onTermination(int signalNumber) {
  removeRecordedTempFile();
  if (terminalFd >= 0) ::tcsetattr(terminalFd, TCSANOW, &terminalToRestore);
  std::signal(signalNumber, SIG_DFL);
  // Held until the handler returns; then the default action ends the process, so its parent sees the signal.
  std::raise(signalNumber);
}

}  // namespace

const volatile std::sig_atomic_t& breakFlag() { return breakPressed; }

void installSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // file calls carry on; the flag is looked at the next output
  sigaction(SIGINT, &action, nullptr);
  struct sigaction termination {};
  termination.sa_handler = onTermination;
  sigemptyset(&termination.sa_mask);
  sigaddset(&termination.sa_mask, SIGTERM);
  sigaddset(&termination.sa_mask, SIGHUP);
  sigaction(SIGTERM, &termination, nullptr);
  sigaction(SIGHUP, &termination, nullptr);
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
}

int terminalColumns(int fd) {
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

QuietBreakEcho::QuietBreakEcho(int fd) : fd_(fd) {
  if (fd_ < 0 || ::tcgetattr(fd_, &saved_) != 0 || (saved_.c_lflag & ECHOCTL) == 0) return;
  termios quiet = saved_;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHOCTL);
  terminalToRestore = saved_;
  terminalFd = fd_;
  changed_ = ::tcsetattr(fd_, TCSANOW, &quiet) == 0;
  if (!changed_) terminalFd = -1;
}

QuietBreakEcho::~QuietBreakEcho() {
  if (!changed_) return;
  terminalFd = -1;
  ::tcsetattr(fd_, TCSANOW, &saved_);
}

}  // namespace tidyans
