// CP437 and file names to UTF-8 through the PC's own character table.
#include "viewer/output/sauce/display_text.h"

#include "common/cp437.h"
#include "viewer/output/utf8_character.h"

namespace scenova {

namespace {

// U+FFFD, shown in place of the C1 control codes 0x80 to 0x9F.
constexpr uint32_t kReplacement = 0xFFFD;

}  // namespace

void appendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    // Two bytes carry 11 bits: U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    // From U+10000 up, four bytes carry 21 bits, the top three in the lead byte.
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string cp437ToUtf8(std::span<const uint8_t> bytes) {
  std::string text;
  for (const uint8_t b : bytes) appendUtf8(text, dosrules::kCp437ToUnicode[b]);
  return text;
}

std::optional<std::u32string> decodeUtf8(std::string_view bytes) {
  std::u32string codes;
  while (!bytes.empty()) {  // each turn takes one character
    const Utf8Character c = utf8CharacterAt(bytes);
    // A length of 0 marks ill-formed bytes; going on would also never shorten bytes.
    if (c.length == 0) return std::nullopt;
    codes += static_cast<char32_t>(c.code);
    bytes.remove_prefix(c.length);
  }
  return codes;
}

std::string displayName(std::string_view bytes) {
  const auto codes = decodeUtf8(bytes);
  // One ill-formed sequence makes the whole name CP437, every byte read through the PC's table.
  if (!codes) return cp437ToUtf8({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  std::string text;
  for (const char32_t code : *codes) {
    if (code < 0x80) {
      appendUtf8(text, dosrules::kCp437ToUnicode[code]);  // ASCII, but pictures for the controls
    } else {
      // Code points from U+00A0 up pass unchanged.
      appendUtf8(text, code < 0xA0 ? kReplacement : static_cast<uint32_t>(code));
    }
  }
  return text;
}

}  // namespace scenova
