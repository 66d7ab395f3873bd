// Fitting the 4:3 picture into a terminal.
#include "viewer/output/term/term_fit.h"

#include <algorithm>

namespace scenova {

namespace {

// The largest 4:3 size within width x height (at least 4 x 3).
PictureSize fourByThree(int width, int height) {
  const int w = std::max(4, std::min(width, height * 4 / 3));
  return {w, std::max(3, w * 3 / 4)};
}

}  // namespace

PictureSize blockPictureSize(int columns, int rows) {
  PictureSize size = fourByThree(std::min(columns, kFrameWidth), 2 * std::max(1, rows - 1));
  size.height += size.height & 1;
  return size;
}

PictureSize sixelPictureSize(int pixelWidth, int pixelHeight, int rows) {
  const int lineHeight = rows > 0 ? pixelHeight / rows : 0;
  return fourByThree(std::min(pixelWidth, kMaxSixelWidth), pixelHeight - lineHeight);
}

}  // namespace scenova
