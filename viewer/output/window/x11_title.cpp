// Setting the title properties of the window's X11 window through the libX11 SDL has loaded.
#include "viewer/output/window/x11_title.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include "viewer/output/sauce/display_text.h"

namespace scenova {

namespace {

// The three Xlib functions the title needs, looked up by name instead of linked.
struct X11Functions {
  decltype(&::XInternAtom) internAtom = nullptr;
  decltype(&::XChangeProperty) changeProperty = nullptr;
  decltype(&::XFlush) flush = nullptr;
};

// Only the library SDL's X11 driver has loaded already: nothing new is mapped.
bool loadX11(X11Functions* x11) {
  // RTLD_NOLOAD gives nullptr unless libX11 is already in the process, and then no X11 title is
  // written.
  void* handle = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  if (handle == nullptr) return false;
  x11->internAtom = reinterpret_cast<decltype(&::XInternAtom)>(::dlsym(handle, "XInternAtom"));
  x11->changeProperty = reinterpret_cast<decltype(&::XChangeProperty)>(::dlsym(handle, "XChangeProperty"));
  x11->flush = reinterpret_cast<decltype(&::XFlush)>(::dlsym(handle, "XFlush"));
  return x11->internAtom != nullptr && x11->changeProperty != nullptr && x11->flush != nullptr;
}

std::string latin1(const std::string& utf8) {
  std::string text;
  // Text that decodeUtf8 rejects becomes an empty title; characters past U+00FF become '?', so 'é'
  // (U+00E9) stays the byte 0xE9 and '€' turns to '?'.
  for (const char32_t code : decodeUtf8(utf8).value_or(std::u32string()))
    text += code < 0x100 ? static_cast<char>(code) : '?';
  return text;
}

class XlibTitle final : public X11Title {
 public:
  // The two atoms are looked up once here with only_if_exists False, so the server creates them if
  // it lacks them.
  XlibTitle(const X11Functions& x11, Display* display, Window window)
      : x11_(x11),
        display_(display),
        window_(window),
        netWmName_(x11.internAtom(display, "_NET_WM_NAME", False)),
        utf8String_(x11.internAtom(display, "UTF8_STRING", False)) {}

  // Both properties are replaced whole, then flushed so the requests reach the server now and not
  // at SDL's next Xlib call.
  void set(const std::string& utf8) const override {
    change(netWmName_, utf8String_, utf8);
    change(XA_WM_NAME, XA_STRING, latin1(utf8));
    x11_.flush(display_);
  }

 private:
  void change(Atom property, Atom type, const std::string& text) const {
    // With format 8 the length counts bytes: the text's bytes, no terminating zero.
    x11_.changeProperty(display_, window_, property, type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  }

  X11Functions x11_;
  Display* display_;
  Window window_;
  Atom netWmName_, utf8String_;
};

}  // namespace

std::unique_ptr<X11Title> X11Title::of(const SdlLibrary& sdl, SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // SDL_VERSION must fill info.version before the call; a failed call or any non-X11 subsystem,
  // such as Wayland, gives nullptr.
  if (!sdl.GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  X11Functions x11;
  if (!loadX11(&x11)) return nullptr;
  return std::make_unique<XlibTitle>(x11, info.info.x11.display, info.info.x11.window);
}

}  // namespace scenova
