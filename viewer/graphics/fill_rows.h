// The current fill pattern spread over whole screen rows, so that filling a span is one copy.
// The pattern is aligned to the screen's origin; its 0 bits paint colour 0.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/byte_fill.h"
#include "viewer/graphics/fill_patterns.h"
#include "viewer/graphics/pixel_word.h"

namespace bgi {

inline const std::array<uint8_t, 8>& currentFillPattern(const DeviceState& state) {
  return state.fill.pattern == USER_FILL ? state.userFillPattern
                                         : kFillPatterns[static_cast<std::size_t>(state.fill.pattern)];
}

class PatternRows {
 public:
  explicit PatternRows(const DeviceState& state) {
    const auto& pattern = currentFillPattern(state);
    const auto color = static_cast<uint8_t>(state.fill.color);
    const uint64_t first = pattern[0] & 0x80 ? color * kLowBits : 0;
    for (std::size_t r = 0; r < 8; ++r) {
      const uint64_t cells = kSpreadPlaneByte[pattern[r]] * color;  // each byte 0 or 1 times the colour: no carries
      oneColour_ = oneColour_ && cells == first;
      fillWord(rows_[r].data(), kScreenWidth, cells);
    }
  }

  // Whether every pixel gets the same colour: a solid fill, or any pattern in colour 0.
  bool paintsOneColour() const { return oneColour_; }

  // Whether absolute pixels ax0..ax1 of row ay already show what fill() would paint there.
  bool shows(const Framebuffer& screen, int ay, int ax0, int ax1) const {
    const uint8_t* row = screen.pixels.data() + static_cast<std::size_t>(ay) * kScreenWidth;
    if (row[ax0] != *patternFrom(ax0, ay)) return false;  // most runs tell at once, without a call
    return std::memcmp(row + ax0, patternFrom(ax0, ay), static_cast<std::size_t>(ax1 - ax0 + 1)) == 0;
  }

  // Paints absolute pixels ax0..ax1 of row ay; the caller has clipped them to the screen.
  void fill(Framebuffer& screen, int ay, int ax0, int ax1) const {
    if (ax0 > ax1) return;
    std::memcpy(&screen.at(ax0, ay), patternFrom(ax0, ay), static_cast<std::size_t>(ax1 - ax0 + 1));
  }

 private:
  // The pattern of row ay from absolute pixel ax on (ax on the screen).
  const uint8_t* patternFrom(int ax, int ay) const { return rows_[static_cast<std::size_t>(ay & 7)].data() + ax; }

  std::array<std::array<uint8_t, kScreenWidth>, 8> rows_;
  bool oneColour_ = true;
};

}  // namespace bgi
