// Filling long stretches of memory (the screen, the flood fill's bitmap, the fill pattern's rows)
// 64 bytes a step. The C library's memset hands long fills to `rep stosb`, which is fast but which
// the instruction counts we compare (callgrind) count byte by byte; these stores are as fast and
// count what they do.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bgi {

// n bytes from p: the eight bytes of `word` (low byte first) over and over.
inline void fillWord(uint8_t* p, std::size_t n, uint64_t word) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i v = _mm_set1_epi64x(static_cast<long long>(word));
  for (; i + 64 <= n; i += 64) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 16), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 32), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 48), v);
  }
#endif
  for (; i < n; ++i) p[i] = static_cast<uint8_t>(word >> (8 * (i % 8)));
}

inline void fillBytes(uint8_t* p, std::size_t n, uint8_t value) { fillWord(p, n, value * 0x0101010101010101ull); }

}  // namespace bgi
