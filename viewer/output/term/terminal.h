// The terminal that --term draws in: raw input (no echo, no line editing, Ctrl-C an ordinary key),
// the alternate screen while the run lasts, its size, and the device-attributes question that
// tells whether it speaks sixel.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace scenova {

// Whether a device-attributes answer (ESC [ ? 62 ; 4 ; 22 c) lists 4, sixel graphics.
bool attributesListSixel(std::string_view answer);

struct TerminalSize {
  int columns = 80, rows = 24;
  int pixelWidth = 0, pixelHeight = 0;  // 0 when the terminal does not say
};

class Terminal {
 public:
  // Takes over the terminal on inFd/outFd; nullptr, with the reason in *error, when inFd is no terminal.
  static std::unique_ptr<Terminal> open(int inFd, int outFd, std::string* error);
  ~Terminal();  // the terminal as it was: modes, main screen, cursor
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // A byte within timeoutMs (-1: forever), kNoByte or kInputEnded (term_keys.h).
  int readByte(int timeoutMs);
  void write(std::string_view bytes);
  TerminalSize size() const;
  // Asks ESC [ c and waits at most timeoutMs for the answer.
  bool speaksSixel(int timeoutMs);

 private:
  Terminal(int inFd, int outFd);
  int in_, out_;
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

}  // namespace scenova
