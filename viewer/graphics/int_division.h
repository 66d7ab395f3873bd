// Integer division rounded down or up, for any sign of numerator and divisor (the divisor is not 0).
#pragma once

#include <cstdint>

namespace bgi {

inline int64_t floorDiv(int64_t n, int64_t d) {
  const int64_t q = n / d;
  return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}
inline int64_t ceilDiv(int64_t n, int64_t d) { return -floorDiv(-n, d); }

// The same for int operands (text layout), so that callers keep their own type.
inline int floorDiv(int n, int d) { return static_cast<int>(floorDiv(int64_t{n}, int64_t{d})); }
inline int ceilDiv(int n, int d) { return static_cast<int>(ceilDiv(int64_t{n}, int64_t{d})); }

}  // namespace bgi
