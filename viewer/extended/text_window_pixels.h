// The pixels of a text window's cells as its terminal logic asks for them. Two ways stand behind
// this: the window's own rows (text_window_rows.h), which the program uses, and a plain one of
// single pixels and image blocks that the tests keep to check it against.
#pragma once

#include <cstdint>

namespace scenova {

class TextWindowPixels {
 public:
  virtual ~TextWindowPixels() = default;
  // Cell (column, row) of the window shows ch, dots in fg on bg.
  virtual void paint(int16_t column, int16_t row, uint8_t ch, uint8_t fg, uint8_t bg) = 0;
  // Cells (c0, r0) to (c1, r1) of the window, inclusive, in one colour.
  virtual void fill(int16_t c0, int16_t r0, int16_t c1, int16_t r1, uint8_t colour) = 0;
  // The window's lines move up by `lines` (1 or more; a window's height or more clears it), and
  // the lines freed at the bottom are in colour.
  virtual void scroll(int16_t lines, uint8_t colour) = 0;
  // Whatever is still waiting goes onto the screen.
  virtual void settle() = 0;
};

}  // namespace scenova
