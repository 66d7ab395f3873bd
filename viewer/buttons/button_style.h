// The current button style, set by the level-1 B command and kept for the whole run.
#pragma once

#include <cstdint>

namespace scenova {

struct ButtonStyle {
  int8_t width = 0;
  int8_t height = 0;
  uint8_t orientation = 0;
  uint16_t flags = 0;
  int8_t bevelSize = 0;
  uint8_t labelColor = 0;
  uint8_t shadowColor = 0;
  uint8_t brightColor = 0;
  uint8_t darkColor = 0;
  uint8_t surfaceColor = 0;
  uint8_t groupNumber = 0;
  uint8_t labelFlags = 0;
  uint8_t underlineColor = 0;
  uint8_t cornerColor = 0;
};

// The drawing settings saved before a button and restored after it.
struct GraphicsStateSnapshot {
  uint8_t color = 0;
  uint8_t lineStyle = 0;
  uint8_t lineThickness = 0;
  uint8_t fillColor = 0;
  uint8_t fillPattern = 0;
  uint8_t charSize = 0;
  uint8_t font = 0;
  uint8_t textDirection = 0;
  uint16_t linePattern = 0;
  int16_t x = 0, y = 0;
};

}  // namespace scenova
