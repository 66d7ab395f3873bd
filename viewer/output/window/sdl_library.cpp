// Loading SDL2 by its run-time name, as the dynamic linker would have at start.
#include "viewer/output/window/sdl_library.h"

#include <dlfcn.h>

namespace scenova {

namespace {

constexpr const char* kSdlName = "libSDL2-2.0.so.0";

struct Loaded {
  SdlLibrary library;
  std::string error;  // empty when every function was found
};

Loaded load() {
  Loaded loaded;
  // Kept open for the process: SDL's own threads and handlers may outlive the window.
  void* handle = ::dlopen(kSdlName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = ::dlerror();
    loaded.error = std::string("cannot load SDL2 (") + (why ? why : kSdlName) + ")";
    return loaded;
  }
#define SCENOVA_SDL_LOAD(name, function)                                                     \
  loaded.library.name = reinterpret_cast<decltype(&::function)>(::dlsym(handle, #function)); \
  if (loaded.library.name == nullptr && loaded.error.empty()) loaded.error = "SDL2 lacks " #function;
  SCENOVA_SDL_FUNCTIONS(SCENOVA_SDL_LOAD)
#undef SCENOVA_SDL_LOAD
  return loaded;
}

}  // namespace

const SdlLibrary* loadSdlLibrary(std::string* error) {
  static const Loaded loaded = load();  // the library's functions do not change while it is loaded
  if (!loaded.error.empty()) {
    *error = loaded.error;
    return nullptr;
  }
  return &loaded.library;
}

}  // namespace scenova
