// The text window: where plain text is drawn, in character cells of one of five sizes, with a
// cursor, colours and the escape-sequence parser of the text that feeds it.
#pragma once

#include <cstdint>
#include <vector>

#include "viewer/extended/ansi_parser.h"

namespace scenova {

// Lines scrolled into the window during one run of text, kept in memory until the run's end
// writes them to the screen (text_window_rows.h): a flood of line feeds moves the screen's rows
// once a run, not once a line. Empty between runs.
struct ScrolledLines {
  struct Line {
    int16_t drawn = 0;  // pixels [0, drawn) of each of its rows are in `pixels`
    uint8_t tail = 0;   // the colour of all the rest
  };
  std::vector<uint8_t> pixels;  // a line's rows one after another, as wide as the window; grown only
  std::vector<Line> lines;      // as many as the window has rows, used as a ring
  int16_t count = 0;            // lines scrolled in: the window's last `count` rows
  int16_t first = 0;            // the ring index of the topmost of them
};

struct TextWindow {
  // Cells on the screen, inclusive, already clipped to the screen for the cell size.
  int16_t left = 0, top = 0, right = 79, bottom = 42;
  uint8_t size = 0;     // index into kCellSizes
  bool wrap = true;     // past the right edge: on to the next line, or cut off
  bool hidden = false;  // a window set to all zeros shows no text

  // Cursor, relative to the window's top-left cell.
  int16_t column = 0, row = 0;
  int16_t savedColumn = 0, savedRow = 0;

  uint8_t foreground = 7;  // EGA colour numbers, bold already applied
  uint8_t background = 0;
  bool bold = false;

  AnsiParser parser;
  // Line feeds at the bottom line not yet scrolled: they are done at once before the window is
  // next drawn in and at the end of each run of text, so a flood of them costs one scroll.
  int16_t pendingScroll = 0;
  ScrolledLines scrolled;

  int16_t columns() const { return static_cast<int16_t>(right - left + 1); }
  int16_t rows() const { return static_cast<int16_t>(bottom - top + 1); }
};

}  // namespace scenova
