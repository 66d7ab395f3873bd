// The window output (SDL2, loaded when first opened): the 640 x 350 screen shown at a 4:3 aspect, as the EGA monitor
// showed it, scaled to fit a resizable window. Keys typed while a script draws wait in a buffer of their own.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "viewer/output/frame_sink.h"
#include "viewer/output/key_source.h"
#include "viewer/output/window/sdl_library.h"
#include "viewer/output/window/x11_title.h"

namespace scenova {

struct WindowSettings {
  std::optional<int> scale;  // --scale N: the window starts at N times 640 x 480, as the screen allows
  bool fullscreen = false;
};

// Shows the frames and gives the keys: the one user of SDL.
class WindowOutput final : public FrameSink, public KeySource {
 public:
  // Nullptr, with the reason in *error, when no display is available.
  static std::unique_ptr<WindowOutput> open(const WindowSettings& settings, std::string* error);
  ~WindowOutput() override;
  WindowOutput(const WindowOutput&) = delete;
  WindowOutput& operator=(const WindowOutput&) = delete;

  void fileStarted(const StartedFile& file) override;
  bool wantsCommandFrame() override;
  void commandDrawn(const FrameView& frame) override;
  bool stopRequested() const override { return closed_ || escapeWhileDrawing_; }
  void waitingForKey(const FrameView& frame) override;
  int readKey() override;
  void reportMouse(bool on) override { reportMouse_ = on; }
  MousePoint mousePoint() const override { return mousePoint_; }
  void drawingStarted() override { keysBeforeFile_ = keys_.size(); }
  bool keyWhileDrawing(int waitMs) override;

 private:
  WindowOutput(const WindowSettings& settings, const SdlLibrary& sdl) : sdl_(sdl), settings_(settings) {}
  void pollEvents();
  void noteEscape(const SDL_Event& event);  // an Esc while drawing stops the run at once
  bool dropKeysWhileDrawing();
  void clearTexture();
  void present(const FrameView& frame);
  void redraw();                        // the last uploaded picture, scaled to the window
  bool handle(const SDL_Event& event);  // true when the window must be drawn again
  void fitFrame();

  const SdlLibrary& sdl_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::unique_ptr<X11Title> x11Title_;                           // on X11 only
  bool mouseAt(int windowX, int windowY, MousePoint* at) const;  // false outside the picture

  std::deque<int> keys_;  // key bytes, and kMousePressed / kMouseReleased with a point in mouseQueue_
  std::deque<MousePoint> mouseQueue_;
  MousePoint mousePoint_{};
  bool reportMouse_ = false;
  bool closed_ = false;
  bool frameFitted_ = false;
  bool escapeWhileDrawing_ = false;  // Esc ends the run at once, not at the next wait
  uint64_t lastPresentMs_ = 0;
  uint64_t lastEventsMs_ = 0;
  WindowSettings settings_;
  size_t keysBeforeFile_ = 0;  // keys typed ahead before a paced drawing, kept for the waits
};

}  // namespace scenova
