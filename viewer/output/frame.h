// One picture of the screen as the outputs see it: colour indices and the RGB each index shows.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace scenova {

inline constexpr int kFrameWidth = 640;
inline constexpr int kFrameHeight = 350;

// Screen pixels left..right, top..bottom; empty when right < left or bottom < top.
struct ScreenRect {
  int left = 0, top = 0, right = kFrameWidth - 1, bottom = kFrameHeight - 1;  // the whole screen
  bool empty() const { return right < left || bottom < top; }
};

// Lent to an output for the length of one call: colour indices (0-15) row by row from the top,
// and the RGB (0xRRGGBB) of each index under the palette in effect.
struct FrameView {
  std::span<const uint8_t, kFrameWidth * kFrameHeight> pixels;
  std::array<uint32_t, 16> rgb;
  // Outside this rectangle the pixels are those of the frame lent to commandDrawn before this one,
  // and when it is not the whole screen, so is the RGB. The whole screen where that is not known
  // (the first frame, and every frame not after a command).
  ScreenRect changed{};
  // The bytes of the file's text the reader had taken when the frame was drawn: the modem's clock
  // (--baud, --gif). A frame after the drawing has the count of the whole drawing.
  int64_t arrived = 0;
};

}  // namespace scenova
