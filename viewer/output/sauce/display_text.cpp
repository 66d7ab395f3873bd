// CP437 and file names to UTF-8 through the PC's own character table.
#include "viewer/output/sauce/display_text.h"

#include "viewer/graphics/fonts/tools/cp437.h"

namespace scenova {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// The length of the sequence a lead byte starts, and the range its second byte must fall in
// (the rest are 0x80-0xBF); 0 for a byte that starts none.
struct Lead {
  int length;
  uint8_t low, high;
};

Lead leadOf(uint8_t b) {
  if (b < 0x80) return {1, 0, 0};
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
  if (b == 0xE0) return {3, 0xA0, 0xBF};  // no overlong form
  if (b == 0xED) return {3, 0x80, 0x9F};  // no surrogate
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};  // nothing past U+10FFFF
  return {0, 0, 0};
}

}  // namespace

void appendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string cp437ToUtf8(std::span<const uint8_t> bytes) {
  std::string text;
  for (const uint8_t b : bytes) appendUtf8(text, fontgen::kCp437ToUnicode[b]);
  return text;
}

std::optional<std::u32string> decodeUtf8(std::string_view bytes) {
  std::u32string codes;
  for (size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<uint8_t>(bytes[i]);
    const Lead lead = leadOf(b);
    if (lead.length == 0 || i + lead.length > bytes.size()) return std::nullopt;
    uint32_t code = lead.length == 1 ? b : b & (0x7F >> lead.length);
    for (int k = 1; k < lead.length; ++k) {
      const auto c = static_cast<uint8_t>(bytes[i + k]);
      const bool inRange = k == 1 ? c >= lead.low && c <= lead.high : c >= 0x80 && c <= 0xBF;
      if (!inRange) return std::nullopt;
      code = code << 6 | (c & 0x3F);
    }
    codes += static_cast<char32_t>(code);
    i += lead.length;
  }
  return codes;
}

std::string displayName(std::string_view bytes) {
  const auto codes = decodeUtf8(bytes);
  if (!codes) return cp437ToUtf8({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  std::string text;
  for (const char32_t code : *codes) {
    if (code < 0x80) {
      appendUtf8(text, fontgen::kCp437ToUnicode[code]);  // ASCII, but pictures for the controls
    } else {
      appendUtf8(text, code < 0xA0 ? kReplacement : static_cast<uint32_t>(code));
    }
  }
  return text;
}

}  // namespace scenova
