// Helpers shared by the conics device tests: a started device and the set of lit pixels.
#pragma once

#include <memory>
#include <set>
#include <utility>

#include "viewer/graphics/bgi_device.h"

namespace conics_test {

using Lit = std::set<std::pair<int, int>>;

inline std::unique_ptr<bgi::BgiDevice> freshDevice() {
  auto d = std::make_unique<bgi::BgiDevice>();
  int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
  d->initgraph(&driver, &mode, "");
  return d;
}

// Every non-black pixel of the screen, in screen coordinates.
inline Lit litPixels(const bgi::BgiDevice& d) {
  Lit out;
  const auto& fb = d.framebuffer();
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    for (int x = 0; x < bgi::kScreenWidth; ++x) {
      if (fb.at(x, y) != 0) out.emplace(x, y);
    }
  }
  return out;
}

// The lit pixels with their colours, for comparing pictures that mix fill and outline.
inline std::set<std::pair<std::pair<int, int>, int>> coloredPixels(const bgi::BgiDevice& d) {
  std::set<std::pair<std::pair<int, int>, int>> out;
  const auto& fb = d.framebuffer();
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    for (int x = 0; x < bgi::kScreenWidth; ++x) {
      if (fb.at(x, y) != 0) out.insert({{x, y}, fb.at(x, y)});
    }
  }
  return out;
}

}  // namespace conics_test
