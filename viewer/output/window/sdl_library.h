// SDL2, loaded when a window is first wanted: a run that only writes pictures never maps SDL and
// the sound, X11 and Wayland libraries it pulls in, whose loading was most of a short run's time.
#pragma once

#include <SDL.h>

#include <string>

// As SDL_syswm.h declares it: that header brings the X11 headers and their macros with it.
struct SDL_SysWMinfo;
extern "C" DECLSPEC SDL_bool SDLCALL SDL_GetWindowWMInfo(SDL_Window* window, SDL_SysWMinfo* info);

namespace scenova {

// The SDL functions the window uses (name, then SDL's own function).
// Laid out by hand: the formatter does not settle on one layout of this table.
// clang-format off
#define SCENOVA_SDL_FUNCTIONS(X)                                                                     \
  X(Init, SDL_Init) X(Quit, SDL_Quit) X(GetError, SDL_GetError) X(SetHint, SDL_SetHint)              \
  X(GetTicks64, SDL_GetTicks64) X(GetCurrentVideoDriver, SDL_GetCurrentVideoDriver)                  \
  X(GetDesktopDisplayMode, SDL_GetDesktopDisplayMode) X(CreateWindow, SDL_CreateWindow)              \
  X(GetDisplayBounds, SDL_GetDisplayBounds) X(GetDisplayUsableBounds, SDL_GetDisplayUsableBounds)    \
  X(CreateRenderer, SDL_CreateRenderer) X(CreateTexture, SDL_CreateTexture)                          \
  X(DestroyTexture, SDL_DestroyTexture) X(DestroyRenderer, SDL_DestroyRenderer)                      \
  X(DestroyWindow, SDL_DestroyWindow) X(LockTexture, SDL_LockTexture) X(UnlockTexture, SDL_UnlockTexture) \
  X(GetRendererOutputSize, SDL_GetRendererOutputSize) X(GetWindowSize, SDL_GetWindowSize)            \
  X(SetWindowTitle, SDL_SetWindowTitle) X(SetRenderDrawColor, SDL_SetRenderDrawColor)                \
  X(RenderClear, SDL_RenderClear) X(RenderCopy, SDL_RenderCopy) X(RenderPresent, SDL_RenderPresent)  \
  X(PollEvent, SDL_PollEvent) X(WaitEvent, SDL_WaitEvent) X(WaitEventTimeout, SDL_WaitEventTimeout)  \
  X(GetWindowWMInfo, SDL_GetWindowWMInfo) X(GetWindowBordersSize, SDL_GetWindowBordersSize)          \
  X(SetWindowSize, SDL_SetWindowSize) X(SetWindowPosition, SDL_SetWindowPosition)
// clang-format on

struct SdlLibrary {
#define SCENOVA_SDL_MEMBER(name, function) decltype(&::function) name = nullptr;
  SCENOVA_SDL_FUNCTIONS(SCENOVA_SDL_MEMBER)
#undef SCENOVA_SDL_MEMBER
};

// SDL's functions, loaded once for the process and kept; nullptr, with the reason in *error, when
// the library or one of its functions is not there.
const SdlLibrary* loadSdlLibrary(std::string* error);

}  // namespace scenova
