// The base-36 number fields of script commands: MegaNum (2 characters) and LongMegaNum (4).
#pragma once

#include <cstdint>

namespace scenova {

// Digit value of one character: '0'-'9' are 0-9; any other byte b is (signed) b - 55.
constexpr int16_t digitValue(char c) {
  return (c >= '0' && c <= '9') ? static_cast<int16_t>(c - '0') : static_cast<int16_t>(static_cast<int8_t>(c) - 55);
}

// Both wrap to 16 bits: computed exactly, the low 16 bits kept, read as two's complement.
constexpr int16_t decodeMegaNum(char c1, char c2) {
  return static_cast<int16_t>(static_cast<uint16_t>(digitValue(c1) * 36 + digitValue(c2)));
}

constexpr int16_t decodeLongMegaNum(char c1, char c2, char c3, char c4) {
  const int32_t v = digitValue(c1) * 46656 + digitValue(c2) * 1296 + digitValue(c3) * 36 + digitValue(c4);
  return static_cast<int16_t>(static_cast<uint16_t>(v));
}

// A field at a character offset of an argument text; the caller has checked the length.
inline int16_t megaNumAt(const char* text, int offset) { return decodeMegaNum(text[offset], text[offset + 1]); }
inline int16_t longMegaNumAt(const char* text, int offset) {
  return decodeLongMegaNum(text[offset], text[offset + 1], text[offset + 2], text[offset + 3]);
}
// A one-character field: the MegaNum of '0' and c, which is c's digit value.
inline int16_t oneCharFieldAt(const char* text, int offset) { return decodeMegaNum('0', text[offset]); }

}  // namespace scenova
