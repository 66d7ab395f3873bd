// Where the viewer's keys come from: the window's keyboard, or no waiting at all.
#pragma once

namespace scenova {

// readKey's answer when the keys have ended (the window was closed): the wait ends the run, as Esc does.
inline constexpr int kKeysClosed = -2;

class KeySource {
 public:
  virtual ~KeySource() = default;
  // One DOS key byte (extended keys: 0, then the scan code on the next call), or kKeysClosed.
  virtual int readKey() = 0;
};

// No waiting: every wait is answered as by a key that moves on to the next file.
class NoWaitKeys final : public KeySource {
 public:
  int readKey() override { return ' '; }
};

}  // namespace scenova
