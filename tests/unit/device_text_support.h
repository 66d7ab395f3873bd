// Shared set-up for the device text tests: a started device with the fonts registered, and the
// box that the drawn pixels cover.
#pragma once

#include <string_view>

#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/fonts/builtin_fonts.h"

namespace device_text_test {

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // empty when right < left
  bool empty() const { return right < left; }
  bool operator==(const Box&) const = default;
};

// A device as the viewer starts it, drawing in white, text left- and top-justified.
inline void start(bgi::BgiDevice& device) {
  int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
  bgi::registerBuiltinFonts(device);
  device.initgraph(&driver, &mode, "");
  device.setcolor(15);
  device.settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
}

// The smallest box holding every non-black pixel of the screen.
inline Box inkBox(const bgi::BgiDevice& device) {
  Box box{bgi::kScreenWidth, bgi::kScreenHeight, -1, -1};
  const bgi::Framebuffer& screen = device.framebuffer();
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    for (int x = 0; x < bgi::kScreenWidth; ++x) {
      if (screen.at(x, y) == 0) continue;
      if (x < box.left) box.left = x;
      if (x > box.right) box.right = x;
      if (y < box.top) box.top = y;
      if (y > box.bottom) box.bottom = y;
    }
  }
  return box.right < 0 ? Box{} : box;
}

inline int inkCount(const bgi::BgiDevice& device) {
  int count = 0;
  for (uint8_t p : device.framebuffer().pixels) count += p != 0;
  return count;
}

}  // namespace device_text_test
