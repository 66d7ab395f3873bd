// Font data generated at build time (tools/fontgen.cpp): the 8 x 8 bitmap font of the PC's
// character set and the faces the stroked fonts are drawn with.
#pragma once

#include <array>
#include <cstdint>

namespace bgi::fontdata {

// 256 CP437 characters, 8 rows each from the top, bit 7 the leftmost dot.
extern const std::array<std::array<uint8_t, 8>, 256> kBitmap8x8;

// Point value marking "lift the pen" in a glyph's point list.
inline constexpr int8_t kPenUp = -128;

// One Hershey glyph: its points (x, y pairs, y downwards, the baseline at y = 9), the left
// and right edges of its cell, and the leftmost and rightmost x its strokes reach (both 0 for
// a glyph without strokes).
struct HersheyGlyph {
  uint16_t firstPoint;  // index of its first (x, y) pair in the face's point list
  uint16_t pointCount;
  int8_t left, right;
  int8_t inkLeft, inkRight;
};

// A face covers characters 32 to 255 of the PC's code page: the printable ASCII characters, 127
// without strokes, and 128-255 composed at build time.
inline constexpr int kFaceFirstChar = 32;
inline constexpr int kFaceGlyphCount = 224;

struct HersheyFace {
  const HersheyGlyph* glyphs;  // kFaceGlyphCount entries
  const int8_t* points;        // 2 values per point
};

// The face of each stroked font: a Hershey face with the glyphs fitted to the classic screens.
extern const HersheyFace kTrip, kLitt, kSans, kGoth, kScri, kSimp, kTscr, kLcom, kEuro, kBold;

}  // namespace bgi::fontdata
