// One button of a U command: built by parseButton, drawn, and discarded within the command (the
// extended mode also builds one to make a mouse region of a mouse button).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/core/button_style.h"

namespace scenova {

struct ButtonRecord {
  int16_t left = 0, top = 0;
  int16_t right = 0, bottom = 0;  // set by the parse (plain bodies) or by the body step
  std::string label;
  std::string iconName;   // completed when the icon flag is set
  std::string thirdText;  // not drawn: the text a mouse button sends (the extended mode's mouse regions)
  int8_t hotkey = 0;      // character code; 0 means none
  uint8_t font = 0;       // the text font and size in force when the command began
  uint8_t charSize = 0;
  uint8_t state = 0;                 // selected when bit 0 is set
  ButtonStyle style;                 // copy; bevel size 0 without the bevel flag
  std::vector<uint8_t> imageBuffer;  // holds an icon only while it is drawn

  bool has(uint16_t flag) const { return (style.flags & flag) != 0; }
  bool selected() const { return (state & 1) != 0; }
};

// The argument of a U command is at least this long before it is parsed.
inline constexpr uint16_t kButtonMinLength = 12;

// Builds the record of a U command's argument (the caller has checked its length), with the
// given style and the label font and size. Nothing when no memory can be had for it.
std::optional<ButtonRecord> parseButton(std::string_view argument, const ButtonStyle& style, uint8_t font,
                                        uint8_t charSize);

// 16-bit two's-complement wrap of a coordinate computed in int: deliberate, as the original's
// arithmetic is 16-bit.
constexpr int16_t wrap16(int value) { return static_cast<int16_t>(static_cast<uint16_t>(value)); }

}  // namespace scenova
