// The classic library's line raster: a line is first cut to the clip rectangle (Cohen-Sutherland,
// integer), then the visible segment is walked; so only visible pixels cost anything.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "viewer/graphics/framebuffer.h"
#include "viewer/graphics/int_division.h"

namespace bgi {

// A line is drawn from its endpoint with the smaller y (from the first endpoint when both lie on
// one row), stepping one pixel along the major axis (x when |dx| >= |dy|). At step i the minor
// coordinate has moved round(i * minor / major) pixels, halves rounded away from the start.
// plot(x, y, i) receives each visible pixel with its step i counted on the whole line; steps are
// visited in order. Coordinates are absolute screen pixels; clip must lie on the screen.
template <typename Plot>
void walkLine(int x1, int y1, int x2, int y2, const ClipRect& clip, Plot&& plot) {
  if (clip.empty()) return;
  if (y1 > y2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const bool xMajor = std::abs(x2 - x1) >= y2 - y1;
  const int a0 = xMajor ? x1 : y1, b0 = xMajor ? y1 : x1;  // major a, minor b
  const int da = xMajor ? x2 - x1 : y2 - y1, db = xMajor ? y2 - y1 : x2 - x1;
  const int sa = da < 0 ? -1 : 1, sb = db < 0 ? -1 : 1;
  const int64_t n = std::abs(da), dm = std::abs(db);
  const int aLo = xMajor ? clip.left : clip.top, aHi = xMajor ? clip.right : clip.bottom;
  const int bLo = xMajor ? clip.top : clip.left, bHi = xMajor ? clip.bottom : clip.right;

  // Steps whose major coordinate is visible.
  int64_t iLo = sa > 0 ? aLo - a0 : a0 - aHi;
  int64_t iHi = sa > 0 ? aHi - a0 : a0 - aLo;
  iLo = std::max<int64_t>(iLo, 0);
  iHi = std::min<int64_t>(iHi, n);
  // Steps whose minor offset m(i) = floor((2 i dm + n) / 2n) keeps the minor coordinate visible.
  const int64_t mLo = sb > 0 ? bLo - b0 : b0 - bHi, mHi = sb > 0 ? bHi - b0 : b0 - bLo;
  if (dm == 0) {
    if (mLo > 0 || mHi < 0) return;
  } else {
    iLo = std::max(iLo, ceilDiv(2 * n * mLo - n, 2 * dm));
    iHi = std::min(iHi, floorDiv(2 * n * (mHi + 1) - n - 1, 2 * dm));
  }
  if (iLo > iHi) return;
  if (n == 0) {  // a single point, visible by now
    plot(x1, y1, 0);
    return;
  }
  const int64_t twoN = 2 * n;
  int64_t m = (2 * iLo * dm + n) / twoN, r = (2 * iLo * dm + n) % twoN;
  for (int64_t i = iLo; i <= iHi; ++i) {
    const int a = a0 + sa * static_cast<int>(i), b = b0 + sb * static_cast<int>(m);
    plot(xMajor ? a : b, xMajor ? b : a, static_cast<int>(i));
    r += 2 * dm;
    if (r >= twoN) {  // dm <= n, so the minor axis moves at most one pixel a step
      r -= twoN;
      ++m;
    }
  }
}

// Cuts a segment to the clip rectangle as the classic library did: an endpoint outside is moved
// onto the edge it crosses, its other coordinate computed from that endpoint and truncated toward
// zero. The first endpoint is moved first; edges are tried left, right, top, bottom. The cut
// segment is then drawn as a line of its own (its own slope and pattern phase), as the reference
// pictures show at the screen's edges. False when nothing is visible.
inline bool clipSegment(int& x1, int& y1, int& x2, int& y2, const ClipRect& clip) {
  enum : int { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };
  auto outcode = [&clip](int x, int y) {
    return (x < clip.left ? kLeft : 0) | (x > clip.right ? kRight : 0) | (y < clip.top ? kTop : 0) |
           (y > clip.bottom ? kBottom : 0);
  };
  if (clip.empty()) return false;
  // Each round puts one endpoint on an edge; four rounds settle any segment.
  for (int round = 0; round < 4; ++round) {
    const int c1 = outcode(x1, y1), c2 = outcode(x2, y2);
    if ((c1 | c2) == 0) return true;
    if ((c1 & c2) != 0) return false;
    const bool moveFirst = c1 != 0;
    int& xo = moveFirst ? x1 : x2;
    int& yo = moveFirst ? y1 : y2;
    const int xi = moveFirst ? x2 : x1, yi = moveFirst ? y2 : y1;
    const int c = moveFirst ? c1 : c2;
    const int64_t dx = xi - xo, dy = yi - yo;
    if (c & (kLeft | kRight)) {
      const int edge = (c & kLeft) ? clip.left : clip.right;
      yo += static_cast<int>(dy * (edge - xo) / dx);  // dx != 0: the endpoints lie on both sides
      xo = edge;
    } else {
      const int edge = (c & kTop) ? clip.top : clip.bottom;
      xo += static_cast<int>(dx * (edge - yo) / dy);
      yo = edge;
    }
  }
  return outcode(x1, y1) == 0 && outcode(x2, y2) == 0;
}

// Whether a line runs mostly along x; a thick line is widened across its major axis.
inline bool isXMajor(int x1, int y1, int x2, int y2) { return std::abs(x2 - x1) >= std::abs(y2 - y1); }

}  // namespace bgi
