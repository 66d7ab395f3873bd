// The window display (SDL2): the 640 x 350 screen shown at a 4:3 aspect, as the EGA monitor showed
// it, scaled to fit a resizable window. Keys typed while a script draws wait in a buffer of their own.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "viewer/display.h"

namespace scenova {

class WindowDisplay final : public Display {
 public:
  // Nullptr, with the reason in *error, when no display is available.
  static std::unique_ptr<WindowDisplay> open(std::string* error);
  ~WindowDisplay() override;
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  void commandDrawn(const bgi::BgiDevice& device) override;
  void scriptDrawn(const bgi::BgiDevice& device, std::string_view foundName) override;
  int readKey(const bgi::BgiDevice& device) override;

 private:
  WindowDisplay() = default;
  void clearTexture();
  void present(const bgi::BgiDevice& device);
  void redraw();                        // the last uploaded picture, scaled to the window
  bool handle(const SDL_Event& event);  // true when the window must be drawn again

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::deque<uint8_t> keys_;
  bool closed_ = false;
  uint64_t lastPresentMs_ = 0;
};

}  // namespace scenova
