// termios, poll and ioctl for the --term output.
#include "viewer/output/term/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "viewer/output/term/term_keys.h"

namespace scenova {

namespace {

// Switches to the alternate screen and hides the cursor; kLeave resets the colours, shows the
// cursor and returns to the normal screen.
constexpr std::string_view kEnter = "\x1b[?1049h\x1b[?25l\x1b[2J";  // alternate screen, no cursor
constexpr std::string_view kLeave = "\x1b[0m\x1b[?25h\x1b[?1049l";
// At most this many bytes of the device-attributes answer are collected.
constexpr size_t kMaxAnswer = 64;

}  // namespace

// Keeps the terminal's mode from before open(), for the destructor to put back.
struct Terminal::Saved {
  termios mode{};
};

// The first number is the terminal's class (62 for a VT220, 64 for a VT420, ...); the features
// follow, 4 being sixel graphics.
bool attributesListSixel(std::string_view answer) {
  // Numbers after ESC [ ? are read up to each separator, capped at 9999. Any number after the
  // first that equals 4 means sixel: in ESC[?62;4c the 4 is checked when the 'c' is reached.
  const size_t start = answer.find("\x1b[?");
  if (start == std::string_view::npos) return false;
  int index = 0, value = 0;
  for (size_t i = start + 3; i < answer.size(); ++i) {
    const char c = answer[i];
    if (c >= '0' && c <= '9') {
      value = std::min(value * 10 + (c - '0'), 9999);
      continue;
    }
    // This is tested before the separator test, so the last number before the final byte is
    // counted too.
    if (index > 0 && value == 4) return true;
    if (c != ';') return false;
    ++index;
    value = 0;
  }
  return false;
}

Terminal::Terminal(int inFd, int outFd) : in_(inFd), out_(outFd) {}

std::unique_ptr<Terminal> Terminal::open(int inFd, int outFd, std::string* error) {
  termios mode{};
  // The reason is written without a null check, so callers must pass somewhere to put it.
  if (!isatty(inFd) || tcgetattr(inFd, &mode) != 0) {
    *error = "the input is not a terminal";
    return nullptr;
  }
  std::unique_ptr<Terminal> terminal(new Terminal(inFd, outFd));
  terminal->saved_ = std::make_unique<Saved>(Saved{mode});
  termios raw = mode;
  // Raw input: no flow control, no CR/NL translation and the eighth bit kept for UTF-8; no line
  // buffering, no echo, and Ctrl+C arrives as byte 3 instead of a signal.
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  // A read waits for one byte; time-outs are handled by poll in readByte.
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  // TCSAFLUSH throws away input typed before the switch.
  tcsetattr(inFd, TCSAFLUSH, &raw);
  terminal->write(kEnter);
  return terminal;
}

Terminal::~Terminal() {
  write(kLeave);
  // The screen is restored first, then the saved mode.
  tcsetattr(in_, TCSAFLUSH, &saved_->mode);
}

// A timeout of -1 waits without limit. Interrupted poll or read calls are retried; a closed input
// or any other error gives kInputEnded.
int Terminal::readByte(int timeoutMs) {
  for (;;) {
    pollfd wanted{in_, POLLIN, 0};
    const int ready = poll(&wanted, 1, timeoutMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return kNoByte;
    unsigned char byte = 0;
    const ssize_t got = ready < 0 ? -1 : ::read(in_, &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    return got == 1 ? byte : kInputEnded;
  }
}

// Loops over partial writes until every byte is written or the output fails.
void Terminal::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(out_, bytes.data(), bytes.size());
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return;  // a closed terminal: nothing more to show
    bytes.remove_prefix(static_cast<size_t>(done));
  }
}

TerminalSize Terminal::size() const {
  TerminalSize size;
  winsize ws{};
  // A failed ioctl or a zero column or row count leaves the defaults; pixel sizes may still be 0
  // when the terminal does not report them.
  if (ioctl(out_, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0)
    size = {ws.ws_col, ws.ws_row, ws.ws_xpixel, ws.ws_ypixel};
  return size;
}

// Sends the primary device-attributes question and collects the answer until the deadline, the
// byte limit, or its final 'c'.
bool Terminal::speaksSixel(int timeoutMs) {
  write("\x1b[c");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string answer;
  while (answer.size() < kMaxAnswer) {
    // The time left is worked out again before each byte, so the whole wait stays within
    // timeoutMs.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    const int b = readByte(static_cast<int>(left.count()));
    if (b < 0) break;
    answer += static_cast<char>(b);
    // A 'c' ends the answer only after ESC [ ? has arrived, so a 'c' typed earlier does not end
    // it.
    if (b == 'c' && answer.find("\x1b[?") != std::string::npos) break;
  }
  return attributesListSixel(answer);
}

}  // namespace scenova
