// Records and constants of the classic graphics library as the viewer uses them:
// the layouts its get* calls fill and the numbers its set* calls take.
#pragma once

#include <array>
#include <cstdint>

namespace bgi {

inline constexpr int16_t kScreenWidth = 640;
inline constexpr int16_t kScreenHeight = 350;
inline constexpr int16_t kMaxX = kScreenWidth - 1;
inline constexpr int16_t kMaxY = kScreenHeight - 1;
inline constexpr int kMaxColors = 16;

// initgraph arguments for EGA 640 x 350, 16 colours.
inline constexpr int16_t kEgaDriver = 3;
inline constexpr int16_t kEgaHiMode = 1;

// Line styles (setlinestyle).
enum LineStyle : int16_t { SOLID_LINE = 0, DOTTED_LINE = 1, CENTER_LINE = 2, DASHED_LINE = 3, USERBIT_LINE = 4 };
enum LineThickness : int16_t { NORM_WIDTH = 1, THICK_WIDTH = 3 };

// Fill patterns (setfillstyle); USER_FILL is set by setfillpattern.
enum FillPattern : int16_t {
  EMPTY_FILL = 0,
  SOLID_FILL,
  LINE_FILL,
  LTSLASH_FILL,
  SLASH_FILL,
  BKSLASH_FILL,
  LTBKSLASH_FILL,
  HATCH_FILL,
  XHATCH_FILL,
  INTERLEAVE_FILL,
  WIDE_DOT_FILL,
  CLOSE_DOT_FILL,
  USER_FILL
};

// Write modes (setwritemode) and putimage operations.
enum WriteMode : int16_t { COPY_PUT = 0, XOR_PUT = 1 };
enum PutOp : int16_t { OP_COPY = 0, OP_XOR = 1, OP_OR = 2, OP_AND = 3, OP_NOT = 4 };

// Text (settextstyle, settextjustify). Font 0 is the 8 x 8 bitmap font, 1-10 the stroked fonts.
enum Font : int16_t {
  DEFAULT_FONT = 0,
  TRIPLEX_FONT,
  SMALL_FONT,
  SANS_SERIF_FONT,
  GOTHIC_FONT,
  SCRIPT_FONT,
  SIMPLEX_FONT,
  TRIPLEX_SCR_FONT,
  COMPLEX_FONT,
  EUROPEAN_FONT,
  BOLD_FONT
};
inline constexpr int16_t kStrokedFontCount = 10;
enum Direction : int16_t { HORIZ_DIR = 0, VERT_DIR = 1 };
enum HorizJustify : int16_t { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2 };
enum VertJustify : int16_t { BOTTOM_TEXT = 0, TOP_TEXT = 2 };  // 1 is centre

struct linesettingstype {
  int16_t linestyle = SOLID_LINE;
  uint16_t upattern = 0;
  int16_t thickness = NORM_WIDTH;
};

struct fillsettingstype {
  int16_t pattern = SOLID_FILL;
  int16_t color = 15;
};

struct textsettingstype {
  int16_t font = DEFAULT_FONT;
  int16_t direction = HORIZ_DIR;
  int16_t charsize = 1;
  int16_t horiz = LEFT_TEXT;
  int16_t vert = TOP_TEXT;
};

struct viewporttype {
  int16_t left = 0, top = 0, right = kMaxX, bottom = kMaxY;
  int16_t clip = 1;
};

// The palette record: a size byte and sixteen signed 8-bit EGA colour numbers (0-63).
struct palettetype {
  uint8_t size = kMaxColors;
  std::array<int8_t, kMaxColors> colors{};
};

// The start-up EGA palette.
inline constexpr std::array<int8_t, kMaxColors> kDefaultEgaPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                                      56, 57, 58, 59, 60, 61, 62, 63};

}  // namespace bgi
