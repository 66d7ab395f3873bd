// Control characters and stray bytes replaced, character by character.
#include "viewer/output/terminal_safe.h"

#include <cstdint>

namespace scenova {

namespace {

struct Character {
  uint32_t code;
  size_t length;  // 0: not a well-formed UTF-8 character
};

// The UTF-8 character at the start of text (not empty): overlong forms, surrogates and values past
// U+10FFFF are not well formed.
Character characterAt(std::string_view text) {
  const auto lead = static_cast<uint8_t>(text[0]);
  if (lead < 0x80) return {lead, 1};
  const size_t length = lead > 0xF4 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || length > text.size()) return {0, 0};
  uint32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(text[i]);
    if ((next & 0xC0) != 0x80) return {0, 0};
    code = code << 6 | (next & 0x3F);
  }
  constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {0, 0};
  return {code, length};
}

bool isControl(uint32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

}  // namespace

std::string terminalSafe(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  while (!text.empty()) {  // each turn takes one character or one stray byte
    const Character c = characterAt(text);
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
