// The screen at another size, nearest neighbour: --scale N (whole pixels repeated), --aspect (the
// 4:3 shape of the monitor, rows repeated in a fixed pattern so that circles come out round), and
// the terminal's size. Every output pixel shows the screen pixel its top-left corner falls on.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "viewer/output/frame.h"

namespace scenova {

inline constexpr int kMaxScale = 8;
inline constexpr int kAspectHeight = 480;  // the screen's 350 rows shown on a 4:3 monitor

struct PictureSize {
  int width = kFrameWidth, height = kFrameHeight;
  bool operator==(const PictureSize&) const = default;
};

// 640N x 350N, or 640N x 480N with aspect; scale is 1 to kMaxScale.
PictureSize exportSize(int scale, bool aspect);

// An inclusive rectangle; empty when right < left.
struct PixelRect {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool empty() const { return right < left || bottom < top; }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  bool operator==(const PixelRect&) const = default;
};

// Colour indices of a picture of any size, row by row.
struct IndexPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

// Which screen column (row) the output column (row) `at` of an output `outSize` wide shows.
inline int sourceOf(int at, int outSize, int screenSize) {
  return static_cast<int>(static_cast<int64_t>(at) * screenSize / outSize);
}

// The output pixels that show any of the screen pixels of screenRect.
PixelRect outputRectOf(const PixelRect& screenRect, PictureSize size);

// The part `area` of the screen drawn at `size` (area in output pixels, within the picture).
IndexPicture scalePart(std::span<const uint8_t, kFrameWidth * kFrameHeight> screen, PictureSize size,
                       const PixelRect& area);
// The same into *part, whose memory is reused: a caller that scales picture after picture keeps one.
void scalePartInto(std::span<const uint8_t, kFrameWidth * kFrameHeight> screen, PictureSize size, const PixelRect& area,
                   IndexPicture* part);

// The whole screen at `size`.
IndexPicture scalePicture(std::span<const uint8_t, kFrameWidth * kFrameHeight> screen, PictureSize size);

}  // namespace scenova
