// The window output (SDL2): the 640 x 350 screen shown at a 4:3 aspect, as the EGA monitor showed
// it, scaled to fit a resizable window. Keys typed while a script draws wait in a buffer of their own.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "viewer/output/frame_sink.h"
#include "viewer/output/key_source.h"

namespace scenova {

// Shows the frames and gives the keys: the one user of SDL.
class WindowOutput final : public FrameSink, public KeySource {
 public:
  // Nullptr, with the reason in *error, when no display is available.
  static std::unique_ptr<WindowOutput> open(std::string* error);
  ~WindowOutput() override;
  WindowOutput(const WindowOutput&) = delete;
  WindowOutput& operator=(const WindowOutput&) = delete;

  bool wantsCommandFrame() override;
  void commandDrawn(const FrameView& frame) override;
  bool stopRequested() const override { return closed_ || escapeWhileDrawing_; }
  void scriptDrawn(const FrameView& frame, std::string_view foundName) override;
  void waitingForKey(const FrameView& frame) override;
  int readKey() override;

 private:
  WindowOutput() = default;
  void clearTexture();
  void present(const FrameView& frame);
  void redraw();                        // the last uploaded picture, scaled to the window
  bool handle(const SDL_Event& event);  // true when the window must be drawn again

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::deque<uint8_t> keys_;
  bool closed_ = false;
  bool escapeWhileDrawing_ = false;  // Esc ends the run at once, not at the next wait
  uint64_t lastPresentMs_ = 0;
  uint64_t lastEventsMs_ = 0;
};

}  // namespace scenova
