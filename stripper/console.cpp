// What the program sets up of its process and terminal: Ctrl-C as Ctrl-Break, and the terminal's echo of it.
#include "stripper/console.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace tidyans {
namespace {

// The one piece of mutable global state: a signal handler has nowhere else to leave its news.
volatile std::sig_atomic_t breakPressed = 0;

extern "C" void onInterrupt(int) { breakPressed = 1; }

}  // namespace

const volatile std::sig_atomic_t& breakFlag() { return breakPressed; }

void installSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // file calls carry on; the flag is looked at the next output
    sigaction(SIGINT, &action, nullptr);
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
    changed_ = ::tcsetattr(fd_, TCSANOW, &quiet) == 0;
}

QuietBreakEcho::~QuietBreakEcho() {
    if (changed_) ::tcsetattr(fd_, TCSANOW, &saved_);
}

}  // namespace tidyans
