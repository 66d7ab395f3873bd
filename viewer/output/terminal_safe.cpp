// Control characters and stray bytes replaced, character by character.
#include "viewer/output/terminal_safe.h"

#include <cstdint>

#include "viewer/output/utf8_character.h"

namespace scenova {

namespace {

bool isControl(uint32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

}  // namespace

std::string terminalSafe(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  while (!text.empty()) {  // each turn takes one character or one stray byte
    const Utf8Character c = utf8CharacterAt(text);
    const size_t taken = c.length == 0 ? 1 : c.length;
    if (c.length == 0 || isControl(c.code))
      safe += '?';
    else
      safe.append(text.substr(0, taken));
    text.remove_prefix(taken);
  }
  return safe;
}

}  // namespace scenova
