// One UTF-8 character read from the start of a text, for the names and fields shown to the user.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace scenova {

struct Utf8Character {
  uint32_t code;
  size_t length;  // 0: not a well-formed UTF-8 character
};

// The character at the start of text (not empty): overlong forms, surrogates and values past
// U+10FFFF are not well formed.
inline Utf8Character utf8CharacterAt(std::string_view text) {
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

}  // namespace scenova
