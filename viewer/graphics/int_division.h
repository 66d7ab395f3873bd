// Integer division rounded down or up, for any sign of numerator and divisor (the divisor is not 0).
#pragma once

#include <cstdint>

namespace bgi {

inline int64_t floorDiv(int64_t n, int64_t d) {
  const int64_t q = n / d;
  return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}
inline int64_t ceilDiv(int64_t n, int64_t d) { return -floorDiv(-n, d); }

}  // namespace bgi
