// What the text window does: set it, clear it, move its cursor, and draw plain text in it as a
// terminal of the time did. Everything is drawn through the graphics device, on the whole screen
// whatever the graphics viewport is; the viewport and the current position are left as found.
#pragma once

#include <cstdint>
#include <string_view>

#include "viewer/extended/text_window.h"
#include "viewer/extended/text_window_pixels.h"
#include "viewer/graphics/graphics_device.h"

namespace scenova {

// The whole screen in 8 x 8 cells, wrapping, cursor home, grey on black.
void resetTextWindow(TextWindow& win);

// A window from cell (x0, y0) to cell (x1, y1), clipped to the screen for the size; all four 0
// hides the text. The cursor goes home.
void setTextWindow(TextWindow& win, int16_t x0, int16_t y0, int16_t x1, int16_t y1, bool wrap, int size);

// Fills the window with a colour and homes the cursor.
void clearTextWindow(bgi::GraphicsDevice& dev, TextWindow& win, uint8_t colour);

// From the cursor to the end of its line, in the background colour.
void clearToLineEnd(bgi::GraphicsDevice& dev, TextWindow& win);

// Moves the cursor to a cell of the window, clamped to it.
void moveTextCursor(TextWindow& win, int16_t column, int16_t row);

// Plain text: characters, control bytes and escape sequences (one may go on into the next run).
// Everything it draws is on the screen when it returns.
void putText(bgi::GraphicsDevice& dev, TextWindow& win, std::string_view text);
// The same through other pixels (the tests' plain ones), which it settles at the end.
void putText(TextWindowPixels& pixels, TextWindow& win, std::string_view text);

}  // namespace scenova
