// The classic library's line raster: a line is first cut to the clip rectangle (Cohen-Sutherland,
// integer), then the visible segment is walked; so only visible pixels cost anything.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "viewer/graphics/framebuffer.h"
#include "viewer/graphics/int_division.h"  // floorDiv for the files that walk edges

namespace bgi {

// A line is drawn from its endpoint with the smaller y (from the first endpoint when both lie on
// one row), stepping one pixel along the major axis (x when |dx| >= |dy|). At step i the minor
// coordinate has moved round(i * minor / major) pixels, halves rounded away from the start.
// Both endpoints must lie on the screen, and every pixel between them then does too: the segment
// is cut first (clipSegment). plot(pixel, i) receives a pointer to each pixel in turn with its
// step i; the walk moves through the screen by whole columns and rows, with no division.
template <typename Plot>
void walkLine(Framebuffer& screen, int x1, int y1, int x2, int y2, Plot&& plot) {
  if (y1 > y2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int dx = x2 - x1, dy = y2 - y1;
  const int sx = dx < 0 ? -1 : 1;
  const bool xMajor = std::abs(dx) >= dy;
  const int n = xMajor ? std::abs(dx) : dy, dm = xMajor ? dy : std::abs(dx);  // major, minor lengths
  const std::ptrdiff_t majorStep = xMajor ? sx : kScreenWidth, minorStep = xMajor ? kScreenWidth : sx;
  uint8_t* pixel = &screen.at(x1, y1);
  // r = (2 i dm + n) mod 2n: the minor axis moves one pixel whenever r passes 2n (dm <= n).
  int r = n;
  for (int i = 0;; ++i) {
    plot(pixel, i);
    if (i == n) return;
    pixel += majorStep;
    r += 2 * dm;
    if (r >= 2 * n) {
      r -= 2 * n;
      pixel += minorStep;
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
  if (clip.contains(x1, y1) && clip.contains(x2, y2)) return true;  // most segments, at once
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
