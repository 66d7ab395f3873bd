// Window key presses as the DOS bytes the viewer reads.
#include <gtest/gtest.h>

#include <vector>

#include "viewer/output/window/sdl_keys.h"

namespace {

// Builds a key event holding only the key code and the modifiers, and returns the first count
// bytes of the DosKey as ints; an empty vector means the key yields no byte.
std::vector<int> bytesFor(SDL_Keycode sym, uint16_t mod = KMOD_NONE) {
  SDL_Keysym key{};
  key.sym = sym;
  key.mod = mod;
  const scenova::DosKey dos = scenova::dosKeyFor(key);
  return std::vector<int>(dos.bytes, dos.bytes + dos.count);
}

TEST(SdlKeys, DosBytes) {
  // The rows show Shift and Caps Lock on letters, with Caps Lock plus Shift giving lower case, and
  // shifted digits. Enter from either key gives 13, Ctrl with a letter gives a single byte, and
  // keys without a character give a 0 byte before a second byte. A modifier pressed alone gives
  // nothing.
  const struct {
    SDL_Keycode sym;
    uint16_t mod;
    std::vector<int> bytes;
  } cases[] = {
      {SDLK_n, KMOD_NONE, {'n'}},       {SDLK_n, KMOD_LSHIFT, {'N'}},
      {SDLK_y, KMOD_CAPS, {'Y'}},       {SDLK_y, KMOD_CAPS | KMOD_RSHIFT, {'y'}},
      {SDLK_1, KMOD_LSHIFT, {'!'}},     {SDLK_SPACE, KMOD_NONE, {' '}},
      {SDLK_c, KMOD_LCTRL, {3}},  // Ctrl-C is an ordinary byte
      {SDLK_RETURN, KMOD_NONE, {13}},   {SDLK_KP_ENTER, KMOD_NONE, {13}},
      {SDLK_ESCAPE, KMOD_NONE, {27}},   {SDLK_DELETE, KMOD_NONE, {0, 83}},
      {SDLK_RIGHT, KMOD_NONE, {0, 77}}, {SDLK_UP, KMOD_NONE, {0, 72}},
      {SDLK_F1, KMOD_NONE, {0, 59}},    {SDLK_F10, KMOD_NONE, {0, 68}},
      {SDLK_F12, KMOD_NONE, {0, 134}},  {SDLK_LSHIFT, KMOD_LSHIFT, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(bytesFor(c.sym, c.mod), c.bytes) << "key code " << c.sym;
}

}  // namespace
