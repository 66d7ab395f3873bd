// Text for titles and text lines as UTF-8: the PC's CP437 bytes of SAUCE records, and file names,
// whose bytes may be in any encoding.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace scenova {

void appendUtf8(std::string& out, uint32_t code);

// Each byte as the PC's text screen showed it: 1-31 and 127 are its picture characters, so the
// result holds no control code. A NUL stays a NUL.
std::string cp437ToUtf8(std::span<const uint8_t> bytes);

// The code points of well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF);
// nullopt for anything else.
std::optional<std::u32string> decodeUtf8(std::string_view bytes);

// A file name safe to show: kept when it is UTF-8, otherwise read as CP437 (the name a DOS disk
// gave it). Control characters never pass: C0 and DEL become the PC's pictures, C1 becomes U+FFFD.
std::string displayName(std::string_view bytes);

}  // namespace scenova
