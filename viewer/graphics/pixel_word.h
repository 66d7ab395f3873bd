// Eight screen pixels (one byte each, 0-15) as one 64-bit word, the leftmost pixel in the low
// byte, and their conversion to and from the four bit-plane bytes of an image block (colour bits
// 8, 4, 2, 1; the leftmost pixel in the most significant bit).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace bgi {

inline constexpr uint64_t kLowBits = 0x0101010101010101ull;     // bit 0 of every byte
inline constexpr uint64_t kLowNibbles = 0x0F0F0F0F0F0F0F0Full;  // a colour index in every byte

// n (0-8) pixels from p; the bytes past n are 0.
inline uint64_t loadPixels(const uint8_t* p, int n) {
  uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&word, p, static_cast<std::size_t>(n));
  } else {
    for (int i = 0; i < n; ++i) word |= static_cast<uint64_t>(p[i]) << (8 * i);
  }
  return word;
}

inline void storePixels(uint8_t* p, int n, uint64_t word) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &word, static_cast<std::size_t>(n));
  } else {
    for (int i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(word >> (8 * i));
  }
}

inline uint64_t loadPixelWord(const uint8_t* p) { return loadPixels(p, 8); }
inline void storePixelWord(uint8_t* p, uint64_t word) { storePixels(p, 8, word); }

// The plane byte of colour bit `bit` (0-3): bit 0 of each byte moved to bit 7 - i of the top byte
// by one multiplication (the partial products never overlap, so nothing carries).
inline uint8_t planeByte(uint64_t pixels, int bit) {
  return static_cast<uint8_t>((((pixels >> bit) & kLowBits) * 0x8040201008040201ull) >> 56);
}

// A plane byte spread to bit 0 of eight bytes, its most significant bit into the low byte.
inline constexpr std::array<uint64_t, 256> kSpreadPlaneByte = [] {
  std::array<uint64_t, 256> table{};
  for (std::size_t b = 0; b < table.size(); ++b)
    for (int i = 0; i < 8; ++i)
      if (b & (0x80u >> i)) table[b] |= uint64_t{1} << (8 * i);
  return table;
}();

// The same spread to bit `bit` (0-3) of each byte: a table per colour bit spares putimage the shifts.
inline constexpr std::array<std::array<uint64_t, 256>, 4> kSpreadPlaneBit = [] {
  std::array<std::array<uint64_t, 256>, 4> table{};
  for (std::size_t bit = 0; bit < table.size(); ++bit)
    for (std::size_t b = 0; b < 256; ++b) table[bit][b] = kSpreadPlaneByte[b] << bit;
  return table;
}();

// Eight pixels from the plane bytes of colour bits 8, 4, 2 and 1.
inline uint64_t planesToPixels(uint8_t p8, uint8_t p4, uint8_t p2, uint8_t p1) {
  return kSpreadPlaneBit[3][p8] | kSpreadPlaneBit[2][p4] | kSpreadPlaneBit[1][p2] | kSpreadPlaneBit[0][p1];
}

}  // namespace bgi
