// Window, presentation and key input over SDL2.
#include "viewer/output/window/window_output.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "viewer/output/window/sdl_keys.h"
#include "viewer/output/window/window_geometry.h"
#include "viewer/output/window/window_title.h"

namespace scenova {

namespace {

constexpr uint64_t kPresentIntervalMs = 30;
constexpr uint64_t kEventIntervalMs = 5;  // how soon Esc or a close is seen while a script draws
constexpr int kAspectWidth = 4, kAspectHeight = 3;
constexpr int kEscape = 27;

// The largest 4:3 rectangle that fits the output, centred.
SDL_Rect fitted(int width, int height) {
  SDL_Rect r{0, 0, width, width * kAspectHeight / kAspectWidth};
  if (r.h > height) r = {0, 0, height * kAspectWidth / kAspectHeight, height};
  r.x = (width - r.w) / 2;
  r.y = (height - r.h) / 2;
  return r;
}

// Without X11 or Wayland, SDL would fall back on drivers that show nothing (offscreen, dummy).
bool displayReachable(const SdlLibrary& sdl, std::string* error) {
  if (std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("DISPLAY") == nullptr &&
      std::getenv("WAYLAND_DISPLAY") == nullptr) {
    *error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  // Only X11 is there to try: spare the other drivers' attempts (and their messages).
  if (std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
    sdl.SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // A 640 x 350 picture needs no OpenGL. Without it no GL driver (Mesa, LLVM and their threads) is
  // loaded, and none has to be torn down when the window closes: that took most of the time from the
  // close to the end of the process. The window's pixels go to X directly (a software renderer).
  sdl.SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (sdl.Init(SDL_INIT_VIDEO) != 0) {
    *error = sdl.GetError();
    return false;
  }
  const std::string_view driver = sdl.GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    *error = "the video driver " + std::string(driver) + " shows nothing";
    sdl.Quit();
    return false;
  }
  return true;
}

int screenHeight(const SdlLibrary& sdl) {
  SDL_DisplayMode desktop{};
  return sdl.GetDesktopDisplayMode(0, &desktop) == 0 ? desktop.h : 0;
}

// The usable part of the display (less panels and docks), less a window manager's frame around
// the window; empty when SDL knows none.
WindowBox usableArea(const SdlLibrary& sdl, int top, int left, int bottom, int right) {
  SDL_Rect usable{};
  if (sdl.GetDisplayUsableBounds(0, &usable) != 0 || usable.w - left - right <= 0 || usable.h - top - bottom <= 0)
    return {};
  return {usable.x + left, usable.y + top, usable.w - left - right, usable.h - top - bottom};
}

// --fullscreen covers the display (SDL's desktop full screen: no change of video mode) from the
// start: a window manager is asked for the full-screen state, and without one the window's own
// place and size are already the whole display. Otherwise the --scale or default size, centred in
// the usable part of the display and never larger.
SDL_Window* createWindow(const SdlLibrary& sdl, const WindowSettings& settings) {
  SDL_Rect screen{};
  if (settings.fullscreen && sdl.GetDisplayBounds(0, &screen) == 0)
    return sdl.CreateWindow("Scenova", screen.x, screen.y, screen.w, screen.h,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_FULLSCREEN_DESKTOP);
  const WindowBox usable = usableArea(sdl, 0, 0, 0, 0);
  const WindowBox box = initialWindowBox(settings.scale, usable, screenHeight(sdl));
  const bool known = usable.width > 0;
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  constexpr auto kCentred = static_cast<int>(SDL_WINDOWPOS_CENTERED);  // an unsigned flag that fits an int
  return sdl.CreateWindow("Scenova", known ? box.x : kCentred, known ? box.y : kCentred, box.width, box.height, flags);
}

}  // namespace

std::unique_ptr<WindowOutput> WindowOutput::open(const WindowSettings& settings, std::string* error) {
  const SdlLibrary* library = loadSdlLibrary(error);
  if (library == nullptr) return nullptr;
  const SdlLibrary& sdl = *library;
  if (!displayReachable(sdl, error)) return nullptr;
  sdl.SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");  // whole EGA pixels, no blur
  std::unique_ptr<WindowOutput> display(new WindowOutput(settings, sdl));
  display->window_ = createWindow(sdl, settings);
  if (display->window_ != nullptr) display->renderer_ = sdl.CreateRenderer(display->window_, -1, SDL_RENDERER_SOFTWARE);
  if (display->renderer_ != nullptr)
    display->texture_ = sdl.CreateTexture(display->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          kFrameWidth, kFrameHeight);
  if (display->texture_ == nullptr) {
    *error = sdl.GetError();
    return nullptr;
  }
  display->x11Title_ = X11Title::of(sdl, display->window_);
  display->clearTexture();
  display->redraw();
  return display;
}

// The window goes at once; SDL itself is left to the end of the process, which follows. On X11
// SDL wakes its own waits with an event sent to the window over a second connection, and the
// server may take that event after the window is gone (the two connections race). SDL_Quit closes
// that connection synchronously: the BadWindow error it then reads reaches Xlib's default handler,
// which ended the process with status 1 before its summary.
WindowOutput::~WindowOutput() {
  if (texture_ != nullptr) sdl_.DestroyTexture(texture_);
  if (renderer_ != nullptr) sdl_.DestroyRenderer(renderer_);
  if (window_ != nullptr) sdl_.DestroyWindow(window_);
}

// A new texture's contents are undefined: black until the first picture.
void WindowOutput::clearTexture() {
  void* pixels = nullptr;
  int pitch = 0;
  if (sdl_.LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  std::memset(pixels, 0, static_cast<size_t>(pitch) * kFrameHeight);
  sdl_.UnlockTexture(texture_);
}

void WindowOutput::present(const FrameView& frame) {
  std::array<uint32_t, 16> argb{};
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | frame.rgb[i];
  void* pixels = nullptr;
  int pitch = 0;
  if (sdl_.LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
    for (int y = 0; y < kFrameHeight; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
      const uint8_t* src = frame.pixels.data() + y * kFrameWidth;
      for (int x = 0; x < kFrameWidth; ++x) row[x] = argb[src[x] & 0x0F];
    }
    sdl_.UnlockTexture(texture_);
  }
  redraw();
  lastPresentMs_ = sdl_.GetTicks64();
}

void WindowOutput::redraw() {
  int width = 0, height = 0;
  sdl_.GetRendererOutputSize(renderer_, &width, &height);
  const SDL_Rect target = fitted(width, height);
  sdl_.SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  sdl_.RenderClear(renderer_);
  sdl_.RenderCopy(renderer_, texture_, nullptr, &target);
  sdl_.RenderPresent(renderer_);
}

bool WindowOutput::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    closed_ = true;
  } else if (event.type == SDL_KEYDOWN) {
    const DosKey key = dosKeyFor(event.key.keysym);
    for (int i = 0; i < key.count; ++i) keys_.push_back(key.bytes[i]);
  } else if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) && reportMouse_ &&
             event.button.button == SDL_BUTTON_LEFT) {
    MousePoint at;
    if (!mouseAt(event.button.x, event.button.y, &at)) return false;
    keys_.push_back(event.type == SDL_MOUSEBUTTONDOWN ? kMousePressed : kMouseReleased);
    mouseQueue_.push_back(at);
  } else if (event.type == SDL_WINDOWEVENT) {
    fitFrame();
    return event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
  }
  return false;
}

// A window manager's frame is known once it has shown the window: when the window and its frame
// no longer fit the usable area, the window shrinks (once, before anyone can have resized it).
void WindowOutput::fitFrame() {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (frameFitted_ || settings_.fullscreen || sdl_.GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0 ||
      top + left + bottom + right == 0)
    return;
  frameFitted_ = true;
  const WindowBox usable = usableArea(sdl_, top, left, bottom, right);
  if (usable.width == 0) return;
  const WindowBox box = initialWindowBox(settings_.scale, usable, screenHeight(sdl_));
  int width = 0, height = 0;
  sdl_.GetWindowSize(window_, &width, &height);
  if (box.width >= width && box.height >= height) return;
  sdl_.SetWindowSize(window_, box.width, box.height);
  sdl_.SetWindowPosition(window_, box.x, box.y);
}

// The title names the file, and its title and author when it carries a SAUCE record.
void WindowOutput::fileStarted(const StartedFile& file) {
  const std::string title = windowTitle(file.foundName, file.credit);
  sdl_.SetWindowTitle(window_, title.c_str());
  if (x11Title_) x11Title_->set(title);
}

// Shown now and then while drawing; keys typed meanwhile are kept for the next wait. The events
// are looked at more often than the screen is shown: an Esc among them stops the drawing and the
// run (only here: an Esc read at a wait is that wait's answer). The clock is read every command.
bool WindowOutput::wantsCommandFrame() {
  const uint64_t now = sdl_.GetTicks64();
  if (now - lastEventsMs_ >= kEventIntervalMs) {
    lastEventsMs_ = now;
    pollEvents();
  }
  // A stop is asked after a frame.
  return stopRequested() || now - lastPresentMs_ >= kPresentIntervalMs;
}

// Shown at once, whether asked for or lent unasked by a paced run.
void WindowOutput::commandDrawn(const FrameView& frame) {
  if (!stopRequested()) present(frame);
}

void WindowOutput::noteEscape(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) escapeWhileDrawing_ = true;
}

void WindowOutput::pollEvents() {
  SDL_Event event;
  while (sdl_.PollEvent(&event)) {
    noteEscape(event);
    if (handle(event)) redraw();
  }
}

bool WindowOutput::keyWhileDrawing(int waitMs) {
  SDL_Event event;
  if (waitMs > 0 && sdl_.WaitEventTimeout(&event, waitMs) != 0) {
    noteEscape(event);
    if (handle(event)) redraw();
  }
  return dropKeysWhileDrawing();
}

// A key while a file is drawn at modem speed finishes the file at once; it answers no wait, but
// Esc still ends the run at the wait that follows. Keys typed before the file keep their turn.
bool WindowOutput::dropKeysWhileDrawing() {
  if (keys_.size() <= keysBeforeFile_ && !closed_) return false;
  bool escape = false;
  for (size_t i = keysBeforeFile_; i < keys_.size(); ++i) {
    if (keys_[i] == 0) {
      ++i;  // an extended key: its scan code is no Esc
    } else if (keys_[i] == kEscape) {
      escape = true;
    }
  }
  keys_.resize(keysBeforeFile_);
  if (escape) keys_.push_back(kEscape);
  return true;
}

void WindowOutput::waitingForKey(const FrameView& frame) { present(frame); }

// Window coordinates to the screen's pixels through the fitted picture's rectangle.
bool WindowOutput::mouseAt(int windowX, int windowY, MousePoint* at) const {
  int outW = 0, outH = 0, winW = 0, winH = 0;
  sdl_.GetRendererOutputSize(renderer_, &outW, &outH);
  sdl_.GetWindowSize(window_, &winW, &winH);
  if (winW <= 0 || winH <= 0) return false;
  const SDL_Rect target = fitted(outW, outH);
  const int x = windowX * outW / winW - target.x, y = windowY * outH / winH - target.y;
  if (target.w <= 0 || target.h <= 0 || x < 0 || y < 0 || x >= target.w || y >= target.h) return false;
  at->x = static_cast<int16_t>(x * kFrameWidth / target.w);
  at->y = static_cast<int16_t>(y * kFrameHeight / target.h);
  return true;
}

int WindowOutput::readKey() {
  for (;;) {
    if (!keys_.empty()) {
      const int key = keys_.front();
      keys_.pop_front();
      if (key == kMousePressed || key == kMouseReleased) {
        mousePoint_ = mouseQueue_.front();
        mouseQueue_.pop_front();
      }
      return key;
    }
    if (closed_) return kKeysClosed;
    SDL_Event event;
    if (sdl_.WaitEvent(&event) == 0) return kKeysClosed;  // the event system failed: leave
    if (handle(event)) redraw();
  }
}

}  // namespace scenova
