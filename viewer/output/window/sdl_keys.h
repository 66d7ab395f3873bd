// SDL key presses as the DOS keyboard delivered them: printable keys their byte, Enter 13, Esc 27,
// extended keys (arrows, Delete, function keys...) a zero byte and their PC scan code.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace scenova {

struct DosKey {
  uint8_t bytes[2] = {0, 0};
  int count = 0;  // 0: the press gives no byte (a modifier alone, an unknown key)
};

// Letters and symbols follow the US layout, with Shift and Caps Lock; Ctrl+letter gives 1-26.
DosKey dosKeyFor(const SDL_Keysym& key);

}  // namespace scenova
