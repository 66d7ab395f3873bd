// Where the viewer's keys come from: the window's keyboard, or no waiting at all.
#pragma once

#include <chrono>
#include <cstdint>
#include <thread>

namespace scenova {

// readKey's answer when the keys have ended (the window was closed): the wait ends the run, as Esc does.
inline constexpr int kKeysClosed = -2;
// readKey's answers for the mouse button, once mouse reports were asked for; mousePoint() says where.
inline constexpr int kMousePressed = -3;
inline constexpr int kMouseReleased = -4;

// A screen pixel.
struct MousePoint {
  int16_t x = 0, y = 0;
};

class KeySource {
 public:
  virtual ~KeySource() = default;
  // One DOS key byte (extended keys: 0, then the scan code on the next call), or kKeysClosed.
  virtual int readKey() = 0;
  // The extended mode asks for the mouse button too; a source without a mouse ignores it.
  virtual void reportMouse(bool on) { (void)on; }
  // Where the last kMousePressed or kMouseReleased happened.
  virtual MousePoint mousePoint() const { return {}; }

  // For a drawing paced by the modem (--baud), which a key finishes at once: keys typed from now
  // on are typed while drawing; those typed before keep their turn.
  virtual void drawingStarted() {}
  // Waits at most waitMs milliseconds (0: only looks) for the user, answering what comes (a redraw,
  // a close, a key). True once a key was typed while drawing, or the keys have ended: the drawing is
  // to finish at once. Such keys answer no wait, but an Esc among them is kept, to end the next one.
  // A source without a user only waits.
  virtual bool keyWhileDrawing(int waitMs) {
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    return false;
  }
};

// No waiting: every wait is answered as by a key that moves on to the next file.
class NoWaitKeys final : public KeySource {
 public:
  int readKey() override { return ' '; }
};

}  // namespace scenova
