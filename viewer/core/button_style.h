// The current button style, set by the level-1 B command and kept for the whole run,
// and the drawing settings a button command saves and restores around its button.
#pragma once

#include <cstdint>

namespace scenova {

struct ButtonStyle {
  int16_t width = 0;  // a signed byte (200 acts as -56), kept whole in the extended mode
  int16_t height = 0;
  uint8_t orientation = 0;  // label: 0 above, 1 left, 2 centre, 3 right, 4 below
  uint16_t flags = 0;       // ButtonFlag bits
  int8_t bevelSize = 0;
  uint8_t labelColor = 0;
  uint8_t shadowColor = 0;
  uint8_t brightColor = 0;
  uint8_t darkColor = 0;
  uint8_t surfaceColor = 0;
  uint8_t groupNumber = 0;  // stored and copied, never used
  uint8_t labelFlags = 0;   // LabelFlag bits
  uint8_t underlineColor = 0;
  uint8_t cornerColor = 0;
};

// Bits of ButtonStyle::flags (2, 4, 1024 and 16384 are not used).
namespace ButtonFlag {
inline constexpr uint16_t kClipboard = 1;
inline constexpr uint16_t kChisel = 8;
inline constexpr uint16_t kRecessed = 16;
inline constexpr uint16_t kDropShadow = 32;
inline constexpr uint16_t kAutoStamp = 64;
inline constexpr uint16_t kIcon = 128;
inline constexpr uint16_t kPlain = 256;
inline constexpr uint16_t kBevel = 512;
inline constexpr uint16_t kUnderlineHotkey = 2048;
inline constexpr uint16_t kHotIcon = 4096;
inline constexpr uint16_t kVerticalAdjust = 8192;
inline constexpr uint16_t kSunken = 32768;
}  // namespace ButtonFlag

// Bits of ButtonStyle::labelFlags.
namespace LabelFlag {
inline constexpr uint8_t kHotkeyColor = 2;
inline constexpr uint8_t kLeftJustify = 8;
inline constexpr uint8_t kRightJustify = 16;  // only when kLeftJustify is clear
}  // namespace LabelFlag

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
