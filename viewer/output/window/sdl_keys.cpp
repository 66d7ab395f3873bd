// The key translation table.
#include "viewer/output/window/sdl_keys.h"

#include <cstring>

namespace scenova {

namespace {

// PC scan codes (set 1) of the keys DOS delivered as extended keys.
int extendedScanCode(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_UP: return 72;
    case SDLK_DOWN: return 80;
    case SDLK_LEFT: return 75;
    case SDLK_RIGHT: return 77;
    case SDLK_HOME: return 71;
    case SDLK_END: return 79;
    case SDLK_PAGEUP: return 73;
    case SDLK_PAGEDOWN: return 81;
    case SDLK_INSERT: return 82;
    case SDLK_DELETE: return 83;
    case SDLK_F11: return 133;
    case SDLK_F12: return 134;
    default: break;
  }
  // SDL gives F1 to F10 consecutive key codes, so their scan codes run from 59 on: F3 is 59 + 2 =
  // 61.
  if (sym >= SDLK_F1 && sym <= SDLK_F10) return 59 + (sym - SDLK_F1);
  return -1;
}

char shiftedUs(char c) {
  // Each symbol's shifted form sits at the same index in kShifted: '1' at index 1 gives '!', '/'
  // at the end gives '?'.
  static constexpr const char* kPlain = "`1234567890-=[]\\;',./";
  static constexpr const char* kShifted = "~!@#$%^&*()_+{}|:\"<>?";
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  const char* at = std::strchr(kPlain, c);
  return at != nullptr ? kShifted[at - kPlain] : c;
}

DosKey oneByte(int b) {
  DosKey key;
  key.bytes[0] = static_cast<uint8_t>(b);
  key.count = 1;
  return key;
}

}  // namespace

DosKey dosKeyFor(const SDL_Keysym& key) {
  if (const int scan = extendedScanCode(key.sym); scan >= 0) {
    DosKey ext;
    // bytes[0] keeps its default 0, the marker of an extended key, so the bytes read 0 and then
    // the scan code.
    ext.bytes[1] = static_cast<uint8_t>(scan);
    ext.count = 2;
    return ext;
  }
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return oneByte(13);
    case SDLK_ESCAPE: return oneByte(27);
    case SDLK_BACKSPACE: return oneByte(8);
    case SDLK_TAB: return oneByte(9);
    default: break;
  }
  // Printable keys have their ASCII character as SDL key code; any other key gives count 0, no
  // byte.
  if (key.sym < 32 || key.sym > 126) return {};
  const char c = static_cast<char>(key.sym);
  const bool letter = c >= 'a' && c <= 'z';
  // Ctrl wins over Shift: Ctrl+C gives 3 whatever else is held.
  if ((key.mod & KMOD_CTRL) != 0 && letter) return oneByte(c - 'a' + 1);
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  // Caps Lock flips Shift for letters only: Shift with Caps Lock on gives 'a', while '1' with Caps
  // Lock alone stays '1'.
  const bool upper = letter ? shift != ((key.mod & KMOD_CAPS) != 0) : shift;
  return oneByte(static_cast<unsigned char>(upper ? shiftedUs(c) : c));
}

}  // namespace scenova
