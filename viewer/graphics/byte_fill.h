// Filling a stretch of memory with an eight-byte word over and over (the fill pattern's rows),
// 64 bytes a step, and the plain byte loop it stands for (kept for the test that they agree).
// Built a byte at a time, a picture's many small fills spent more on their pattern rows than on
// painting (bench/README.md, "Tricks judged by wall time"). Fills of one byte value use memset.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bgi {

// n bytes from p: the eight bytes of `word` (low byte first) over and over.
inline void fillWordPlain(uint8_t* p, std::size_t n, uint64_t word) {
  for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(word >> (8 * (i % 8)));
}

// The same, 64 bytes a step where SSE2 is there.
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

}  // namespace bgi
