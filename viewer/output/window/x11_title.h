// The window's title on X11, written as UTF-8 needs it whatever the process's locale.
#pragma once

#include <memory>
#include <string>

#include "viewer/output/window/sdl_library.h"

namespace scenova {

// SDL writes an X11 title through Xlib's locale functions, which in the C locale every program
// starts in give up past ASCII: _NET_WM_NAME kept its old text and WM_NAME got the UTF-8 bytes
// as Latin-1. This writes both itself, after SDL.
class X11Title {
 public:
  // Nullptr when the window is not an X11 one (Wayland: SDL's own title is UTF-8 already).
  static std::unique_ptr<X11Title> of(const SdlLibrary& sdl, SDL_Window* window);
  virtual ~X11Title() = default;
  // _NET_WM_NAME as the UTF-8 itself; WM_NAME in Latin-1, "?" for what it cannot hold.
  virtual void set(const std::string& utf8) const = 0;
};

}  // namespace scenova
