// A row of the window is either on the screen still (its pixels where they stood when the run
// began, shifted at settle()) or one of the lines scrolled in since (kept here until settle()).
#include "viewer/extended/text_window_rows.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "viewer/extended/cell_font.h"

namespace scenova {

// lines_ refers to the window's own ScrolledLines, so the buffers last from run to run, while
// settle() empties the ring at the end of each.
WindowRowPixels::WindowRowPixels(bgi::GraphicsDevice& dev, TextWindow& win)
    : dev_(dev),
      lines_(win.scrolled),
      painter_(win.size),
      cellWidth_(kCellSizes[win.size].width),
      cellHeight_(kCellSizes[win.size].height),
      left_(win.left * cellWidth_),
      top_(win.top * cellHeight_),
      width_(win.columns() * cellWidth_),
      lineBytes_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(cellHeight_)),
      columns_(win.columns()),
      rows_(win.rows()) {}

// first < rows and the row's place among the scrolled-in ones < count <= rows: one wrap at most.
int WindowRowPixels::slotOf(int16_t row) const {
  // The window's last `count` rows map onto the ring from `first`. With 25 rows, count 3 and first
  // 23, row 22 is slot 23, row 23 is slot 24 and row 24 wraps to slot 0.
  const int slot = lines_.first + row - (rows_ - lines_.count);
  return slot >= rows_ ? slot - rows_ : slot;
}

// The gap between what a line holds and x takes the line's tail colour.
void WindowRowPixels::reach(int slot, int x) {
  ScrolledLines::Line& line = lines_.lines[static_cast<std::size_t>(slot)];
  // Every pixel row of the line gets the tail colour from `drawn` up to x, so bytes past `drawn`
  // are valid before they are read or partly overwritten.
  if (line.drawn >= x) return;
  uint8_t* pixels = slotPixels(slot).data();
  for (int y = 0; y < cellHeight_; ++y) {
    std::memset(pixels + static_cast<std::size_t>(y * width_ + line.drawn), line.tail,
                static_cast<std::size_t>(x - line.drawn));
  }
  line.drawn = static_cast<int16_t>(x);
}

void WindowRowPixels::fillLine(int slot, int x0, int x1, uint8_t colour) {
  ScrolledLines::Line& line = lines_.lines[static_cast<std::size_t>(slot)];
  // A fill to the line's end writes no pixels: `drawn` drops to x0, losing anything painted past
  // it, and the tail takes the colour.
  if (x1 == width_) {  // to the line's end: it holds less
    reach(slot, x0);
    line.drawn = static_cast<int16_t>(x0);
    line.tail = colour;
    return;
  }
  // A fill ending before the line's end first makes the bytes up to x1 real, then overwrites [x0,
  // x1) on each pixel row.
  reach(slot, x1);
  uint8_t* pixels = slotPixels(slot).data();
  for (int y = 0; y < cellHeight_; ++y)
    std::memset(pixels + static_cast<std::size_t>(y * width_ + x0), colour, static_cast<std::size_t>(x1 - x0));
}

void WindowRowPixels::paint(int16_t column, int16_t row, uint8_t ch, uint8_t fg, uint8_t bg) {
  const int x = column * cellWidth_;
  // A row not yet scrolled still stands `count` rows lower on the screen, where screenY puts it,
  // until settle() moves the rows up.
  if (onScreen(row)) {
    // Only the first cellWidth_ * cellHeight_ bytes are used, packed at a stride of cellWidth_.
    std::array<uint8_t, 16 * 14> cell{};
    painter_.paint(cell, static_cast<std::size_t>(cellWidth_), ch, fg, bg);
    dev_.writeScreenPixels(static_cast<int16_t>(left_ + x), static_cast<int16_t>(screenY(row)),
                           static_cast<int16_t>(cellWidth_), static_cast<int16_t>(cellHeight_), cell,
                           static_cast<std::size_t>(cellWidth_));
    return;
  }
  const int slot = slotOf(row);
  reach(slot, x);
  // The glyph goes into the line's buffer at x with the full line width as stride.
  painter_.paint(slotPixels(slot).subspan(static_cast<std::size_t>(x)), static_cast<std::size_t>(width_), ch, fg, bg);
  ScrolledLines::Line& line = lines_.lines[static_cast<std::size_t>(slot)];
  // `drawn` only grows here: a cell painted left of it does not shorten the line.
  line.drawn = std::max(line.drawn, static_cast<int16_t>(x + cellWidth_));
}

void WindowRowPixels::fill(int16_t c0, int16_t r0, int16_t c1, int16_t r1, uint8_t colour) {
  // Colours are kept to the 16 EGA numbers, and the same holds in scroll().
  colour &= 0x0F;
  if (c0 == 0 && r0 == 0 && c1 == columns_ - 1 && r1 == rows_ - 1) {
    // Every line becomes a scrolled-in line with nothing drawn and a tail in the colour, so
    // settle() paints the whole window without moving any rows.
    scroll(rows_, colour);  // the whole window: every line blank
    return;
  }
  const int x0 = c0 * cellWidth_, x1 = (c1 + 1) * cellWidth_;
  for (int16_t row = r0; row <= r1; ++row) {
    if (onScreen(row)) {
      dev_.fillScreenPixels(static_cast<int16_t>(left_ + x0), static_cast<int16_t>(screenY(row)),
                            static_cast<int16_t>(left_ + x1 - 1), static_cast<int16_t>(screenY(row) + cellHeight_ - 1),
                            colour);
    } else {
      fillLine(slotOf(row), x0, x1, colour);
    }
  }
}

void WindowRowPixels::scroll(int16_t lines, uint8_t colour) {
  colour &= 0x0F;
  const auto slots = static_cast<std::size_t>(rows_);
  // The ring and its pixel bytes grow to fit the window's rows and are never shrunk.
  if (lines_.lines.size() < slots) lines_.lines.resize(slots);
  if (lines_.pixels.size() < slots * lineBytes_) lines_.pixels.resize(slots * lineBytes_);
  // Scrolling by the window's height or more replaces every row with a blank line.
  if (lines >= rows_) {
    lines_.count = rows_;
    lines_.first = 0;
    std::fill_n(lines_.lines.begin(), slots, ScrolledLines::Line{0, colour});
    return;
  }
  for (int16_t i = 0; i < lines; ++i) {
    int slot = lines_.first;
    // While the ring has room, the new line takes the slot after the last one. When it is full,
    // the topmost line's slot is reused as the new bottom, and first moves on one.
    if (lines_.count < rows_) {
      slot = slotOf(static_cast<int16_t>(rows_));  // the ring index just past the last of them
      ++lines_.count;
    } else {
      lines_.first = static_cast<int16_t>(lines_.first + 1 == rows_ ? 0 : lines_.first + 1);  // the topmost leaves
    }
    lines_.lines[static_cast<std::size_t>(slot)] = ScrolledLines::Line{0, colour};
  }
}

void WindowRowPixels::settle() {
  const int16_t count = lines_.count;
  if (count == 0) return;
  const int bottom = top_ + rows_ * cellHeight_ - 1;
  const auto right = static_cast<int16_t>(left_ + width_ - 1);
  // When fewer lines than the window's height came in, the rows still on the screen move up by
  // count * cellHeight_ pixels. When count equals the height, every row is rewritten.
  if (count < rows_) {
    dev_.moveScreenRowsUp(static_cast<int16_t>(left_), static_cast<int16_t>(top_), right, static_cast<int16_t>(bottom),
                          static_cast<int16_t>(count * cellHeight_));
  }
  for (int16_t i = 0; i < count; ++i) {
    const int slot = slotOf(static_cast<int16_t>(rows_ - count + i));
    const ScrolledLines::Line line = lines_.lines[static_cast<std::size_t>(slot)];
    const auto y = static_cast<int16_t>(top_ + (rows_ - count + i) * cellHeight_);
    // The line's pixels as far as `drawn`, then its tail colour to the window's right edge.
    if (line.drawn > 0) {
      dev_.writeScreenPixels(static_cast<int16_t>(left_), y, line.drawn, static_cast<int16_t>(cellHeight_),
                             slotPixels(slot), static_cast<std::size_t>(width_));
    }
    if (line.drawn < width_) {
      dev_.fillScreenPixels(static_cast<int16_t>(left_ + line.drawn), y, right,
                            static_cast<int16_t>(y + cellHeight_ - 1), line.tail);
    }
  }
  // The ring is emptied, so onScreen() counts every row as on the screen again for the next run.
  lines_.count = 0;
  lines_.first = 0;
}

}  // namespace scenova
