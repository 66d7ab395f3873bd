// Text: the 8 x 8 bitmap font and the ten stroked fonts, in both directions and every justification.
// Vertical text runs bottom to top, its glyphs turned 90 degrees counter-clockwise.
#include <algorithm>

#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/bitmap_cell.h"
#include "viewer/graphics/fonts/builtin_fonts.h"
#include "viewer/graphics/text_layout.h"

namespace bgi {

using namespace text_layout;

const StrokeFont* BgiDevice::currentStrokeFont() const {
  const int16_t font = state_.text.font;
  // A stroked font that was never registered falls back to the bitmap font.
  return font >= 1 && font <= kStrokedFontCount ? fonts_[static_cast<std::size_t>(font)] : nullptr;
}

int16_t BgiDevice::textwidth(std::string_view text) const {
  int width = 0;
  if (const StrokeFont* font = currentStrokeFont()) {
    const StrokeScale scale = strokeScale(*font, state_.text.charsize);
    for (char c : text) width += glyphAdvance(*font, static_cast<unsigned char>(c), scale);
  } else {
    width = static_cast<int>(text.size()) * kCell * bitmapScale(state_.text.charsize);
  }
  return static_cast<int16_t>(width);  // a 16-bit result, as the classic library gives; may wrap
}

int16_t BgiDevice::textheight(std::string_view /*text*/) const {
  const StrokeFont* font = currentStrokeFont();
  if (font == nullptr) return static_cast<int16_t>(kCell * bitmapScale(state_.text.charsize));
  // The whole height above the baseline, up to the line top-justified text hangs from (not just
  // the capitals): button labels centred with it sit where the classic screens show them.
  return static_cast<int16_t>(strokeScale(*font, state_.text.charsize).y.apply(font->top));
}

void BgiDevice::outtext(std::string_view text) {
  drawText(state_.cpX, state_.cpY, text);
  if (state_.text.direction == HORIZ_DIR && state_.text.horiz == LEFT_TEXT) {
    state_.cpX = static_cast<int16_t>(state_.cpX + textwidth(text));  // 16-bit position; may wrap
  }
}

void BgiDevice::outtextxy(int16_t x, int16_t y, std::string_view text) { drawText(x, y, text); }

void BgiDevice::drawText(int x, int y, std::string_view text) {
  if (text.empty()) return;
  if (const StrokeFont* font = currentStrokeFont()) {
    drawStrokedText(*font, x, y, text);
  } else {
    drawBitmapText(x, y, text);
  }
}

// The bitmap font draws whole characters only: one that does not fit inside the clip rectangle
// is left out. Only the characters that fit are visited.
void BgiDevice::drawBitmapText(int x, int y, std::string_view text) {
  const ClipRect clip = clipRect();
  const int n = bitmapScale(state_.text.charsize), cell = kCell * n;
  const int count = static_cast<int>(text.size()), width = count * cell;
  const bool vertical = state_.text.direction == VERT_DIR;
  const int along = alongOffset(state_.text.horiz, width);
  const int16_t vert = state_.text.vert;
  // Screen position of the first character's cell and the step to the next one. Vertical text
  // starts at the bottom and hangs to the left of x when top-justified.
  int left, top, stepX = 0, stepY = 0;
  if (vertical) {
    left = absX(x) - (vert == TOP_TEXT ? cell : vert == BOTTOM_TEXT ? 0 : cell / 2);
    top = absY(y) + width - along - cell;
    stepY = -cell;
  } else {
    left = absX(x) - along;
    top = absY(y) - (vert == TOP_TEXT ? 0 : vert == BOTTOM_TEXT ? cell - 1 : cell / 2);
    stepX = cell;
  }
  // The cells must fit across the text; along it, visit only the characters that fit.
  int first = 0, last = count - 1;
  if (vertical) {
    if (left < clip.left || left + cell - 1 > clip.right) return;
    first = std::max(first, ceilDiv(top + cell - 1 - clip.bottom, cell));
    last = std::min(last, floorDiv(top - clip.top, cell));
  } else {
    if (top < clip.top || top + cell - 1 > clip.bottom) return;
    first = std::max(first, ceilDiv(clip.left - left, cell));
    last = std::min(last, floorDiv(clip.right + 1 - cell - left, cell));
  }
  const auto color = static_cast<uint8_t>(state_.color);
  for (int i = first; i <= last; ++i) {
    const auto& rows = fontdata::kBitmap8x8[static_cast<unsigned char>(text[static_cast<std::size_t>(i)])];
    const int cellLeft = left + i * stepX, cellTop = top + i * stepY;
    changed_.add(cellLeft, cellTop, cellLeft + cell - 1, cellTop + cell - 1);
    if (n == 1 && !vertical) {  // the common case
      paintBitmapCellRows(screen_, cellLeft, cellTop, rows, color);
    } else {
      paintBitmapCellPlain(screen_, cellLeft, cellTop, rows, n, vertical, color);
    }
  }
}

}  // namespace bgi
