// The screen: 640 x 350 colour indices (0-15), one byte each, row by row from the top.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "viewer/graphics/bgi_types.h"

namespace bgi {

struct Framebuffer {
  std::array<uint8_t, kScreenWidth * kScreenHeight> pixels{};

  uint8_t at(int x, int y) const { return pixels[offset(x, y)]; }
  uint8_t& at(int x, int y) { return pixels[offset(x, y)]; }

  // Where pixel (x, y), which lies on the screen, is kept in pixels.
  static std::size_t offset(int x, int y) {
    return static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x);
  }
};

// An inclusive rectangle in screen coordinates; empty when right < left or bottom < top.
struct ClipRect {
  int left = 0, top = 0, right = kMaxX, bottom = kMaxY;
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  bool empty() const { return right < left || bottom < top; }
};

// The 64 EGA colours as 0xRRGGBB: bits 5-0 are r' g' b' R G B (primary = 0xAA, secondary = 0x55).
inline uint32_t egaRgb(uint8_t ega) {
  auto channel = [ega](int primaryBit, int secondaryBit) -> uint32_t {
    return ((ega >> primaryBit) & 1 ? 0xAAu : 0u) + ((ega >> secondaryBit) & 1 ? 0x55u : 0u);
  };
  return (channel(2, 5) << 16) | (channel(1, 4) << 8) | channel(0, 3);
}

}  // namespace bgi
