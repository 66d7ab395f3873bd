// Where the window opens: its size from --scale or the default, fitted to the part of the screen
// that windows may use.
#pragma once

#include <optional>

namespace scenova {

struct WindowBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const WindowBox&) const = default;
};

// N times 640 x 480 for --scale N; without it 960 x 720 when the screen has 800 rows or more, else
// 640 x 480. A box larger than the usable area (the screen less its panels) shrinks to the largest
// 4:3 box inside it. Centred in the usable area.
WindowBox initialWindowBox(std::optional<int> scale, const WindowBox& usable, int screenHeight);

}  // namespace scenova
