// Helpers for the device's pixel tests: a started device and pictures of screen regions as text
// ('.' for colour 0, a hex digit for any other), one row per line.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "viewer/graphics/bgi_device.h"

namespace device_test {

inline void start(bgi::BgiDevice& device) {
  int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
  device.initgraph(&driver, &mode, "");
}

// Absolute screen region x0..x1, y0..y1.
inline std::string region(const bgi::BgiDevice& device, int x0, int y0, int x1, int y1) {
  std::string out;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const int c = device.framebuffer().at(x, y);
      out += c == 0 ? '.' : "0123456789ABCDEF"[c];
    }
    out += '\n';
  }
  return out;
}

// Every lit pixel of the screen, in row order.
inline std::vector<std::pair<int, int>> litPixels(const bgi::BgiDevice& device) {
  std::vector<std::pair<int, int>> lit;
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    for (int x = 0; x < bgi::kScreenWidth; ++x) {
      if (device.framebuffer().at(x, y) != 0) lit.emplace_back(x, y);
    }
  }
  return lit;
}

inline int countColor(const bgi::BgiDevice& device, int color) {
  int n = 0;
  for (uint8_t p : device.framebuffer().pixels) n += p == color;
  return n;
}

}  // namespace device_test
