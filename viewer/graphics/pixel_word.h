// Eight screen pixels (one byte each, 0-15) as one 64-bit word, the leftmost pixel in the low
// byte, and their conversion to and from the four bit-plane bytes of an image block (colour bits
// 8, 4, 2, 1; the leftmost pixel in the most significant bit). The conversions come with the plain
// loops they stand for, which the tests hold them to; a multiplication and a table a colour bit
// make getimage and putimage 1.6 and 7 times as fast (bench/README.md, "Tricks judged by wall time").
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The plane byte of colour bit `bit` (0-3) of eight pixels, a pixel at a time.
inline uint8_t planeBytePlain(uint64_t pixels, int bit) {
  unsigned byte = 0;
  for (int i = 0; i < 8; ++i) byte |= static_cast<unsigned>((pixels >> (8 * i + bit)) & 1) << (7 - i);
  return static_cast<uint8_t>(byte);
}

// The same: bit 0 of each byte moved to bit 7 - i of the top byte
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

// Eight pixels from the plane bytes of colour bits 8, 4, 2 and 1, a pixel at a time.
inline uint64_t planesToPixelsPlain(uint8_t p8, uint8_t p4, uint8_t p2, uint8_t p1) {
  uint64_t word = 0;
  for (int i = 0; i < 8; ++i) {
    const int s = 7 - i;
    const unsigned pixel = ((p8 >> s) & 1u) << 3 | ((p4 >> s) & 1u) << 2 | ((p2 >> s) & 1u) << 1 | ((p1 >> s) & 1u);
    word |= uint64_t{pixel} << (8 * i);
  }
  return word;
}

// The same from a table a colour bit.
inline uint64_t planesToPixels(uint8_t p8, uint8_t p4, uint8_t p2, uint8_t p1) {
  return kSpreadPlaneBit[3][p8] | kSpreadPlaneBit[2][p4] | kSpreadPlaneBit[1][p2] | kSpreadPlaneBit[0][p1];
}

// Strip bytes of 16 pixels, two a plane (out[plane * stripBytes] and the byte after it), from
// two groups of eight, a pixel at a time.
inline void planeBytes16Plain(const uint8_t* pixels, uint8_t* out, int stripBytes) {
  for (int half = 0; half < 2; ++half) {
    const uint64_t word = loadPixelWord(pixels + 8 * half);
    for (int plane = 0; plane < 4; ++plane) out[plane * stripBytes + half] = planeBytePlain(word, 3 - plane);
  }
}

#if defined(__SSE2__)
// Two strip bytes a plane at once from 16 pixels: each group of eight reversed, so that its
// leftmost pixel lands in bit 7 as the strips want, then each colour bit shifted to the top of its
// byte and gathered with one movemask.
inline void planeBytes16(const uint8_t* pixels, uint8_t* out, int stripBytes) {
  __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
  v = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(0, 1, 2, 3)), _MM_SHUFFLE(0, 1, 2, 3));
  v = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
  const unsigned masks[4] = {static_cast<unsigned>(_mm_movemask_epi8(_mm_slli_epi64(v, 4))),
                             static_cast<unsigned>(_mm_movemask_epi8(_mm_slli_epi64(v, 5))),
                             static_cast<unsigned>(_mm_movemask_epi8(_mm_slli_epi64(v, 6))),
                             static_cast<unsigned>(_mm_movemask_epi8(_mm_slli_epi64(v, 7)))};
  for (int plane = 0; plane < 4; ++plane) {
    out[plane * stripBytes] = static_cast<uint8_t>(masks[plane]);
    out[plane * stripBytes + 1] = static_cast<uint8_t>(masks[plane] >> 8);
  }
}
#endif

}  // namespace bgi
