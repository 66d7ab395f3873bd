// Our graphics library's state: start-up, colours, styles, viewport, current position,
// palette, single pixels, and the raster helpers the drawing families share.
#include "viewer/graphics/bgi_device.h"

#include <algorithm>
#include <cstring>

#include "viewer/graphics/fill_rows.h"

namespace bgi {

BgiDevice::BgiDevice(Forms forms) : forms_(forms) {}

// The driver is not used, and the call always returns 0.
int16_t BgiDevice::registerfarbgidriver(const void* /*driver*/) { return 0; }

int16_t BgiDevice::registerfarbgifont(const StrokeFont* font) {
  // A null font, or one past kStrokedFontCount fonts, gives -1. Otherwise the font gets the next
  // number from 1 upward, which is returned.
  if (font == nullptr || registeredFonts_ >= kStrokedFontCount) return -1;
  fonts_[static_cast<std::size_t>(++registeredFonts_)] = font;
  strokeJoins_.clear();  // a font's glyphs are known by their address
  placedGlyphs_.clear();
  return registeredFonts_;
}

// Starts the EGA 640 x 350 mode: a black screen, the default palette and settings.
void BgiDevice::initgraph(int16_t* /*graphdriver*/, int16_t* /*graphmode*/, const char* /*path*/) {
  // All settings go back to their defaults, the screen is black, and the whole screen is marked as
  // changed.
  state_ = DeviceState{};
  screen_.pixels.fill(0);
  changed_.addScreen();
}

void BgiDevice::closegraph() {}

// Only the low four bits are kept, so 18 becomes 2.
void BgiDevice::setcolor(int16_t color) { state_.color = static_cast<int16_t>(color & 0x0F); }
int16_t BgiDevice::getcolor() const { return state_.color; }

void BgiDevice::setlinestyle(int16_t linestyle, uint16_t upattern, int16_t thickness) {
  // A style or thickness out of range leaves the whole line setting unchanged.
  if (linestyle < SOLID_LINE || linestyle > USERBIT_LINE) return;
  if (thickness != NORM_WIDTH && thickness != THICK_WIDTH) return;
  state_.line = {linestyle, upattern, thickness};
}
void BgiDevice::getlinesettings(linesettingstype* lineinfo) const { *lineinfo = state_.line; }

void BgiDevice::setfillstyle(int16_t pattern, int16_t color) {
  // The user pattern can only be chosen through setfillpattern.
  if (pattern < EMPTY_FILL || pattern >= USER_FILL) return;
  state_.fill = {pattern, static_cast<int16_t>(color & 0x0F)};
}
void BgiDevice::setfillpattern(const uint8_t* upattern, int16_t color) {
  // Eight bytes are read, one per pattern row, so upattern must point at eight.
  std::copy_n(upattern, 8, state_.userFillPattern.begin());
  state_.fill = {USER_FILL, static_cast<int16_t>(color & 0x0F)};
}
void BgiDevice::getfillsettings(fillsettingstype* fillinfo) const { *fillinfo = state_.fill; }

void BgiDevice::settextstyle(int16_t font, int16_t direction, int16_t charsize) {
  // An unknown font falls back to the default font, and the size is clamped to 0..10.
  if (font < DEFAULT_FONT || font > kStrokedFontCount) font = DEFAULT_FONT;
  state_.text.font = font;
  state_.text.direction = direction == VERT_DIR ? VERT_DIR : HORIZ_DIR;
  state_.text.charsize = std::clamp<int16_t>(charsize, 0, 10);
}
void BgiDevice::settextjustify(int16_t horiz, int16_t vert) {
  // A pair with either value out of range changes nothing.
  if (horiz < LEFT_TEXT || horiz > RIGHT_TEXT || vert < BOTTOM_TEXT || vert > TOP_TEXT) return;
  state_.text.horiz = horiz;
  state_.text.vert = vert;
}
void BgiDevice::gettextsettings(textsettingstype* texttypeinfo) const { *texttypeinfo = state_.text; }

void BgiDevice::setwritemode(int16_t mode) {
  // Only copy and XOR are accepted; any other mode is ignored.
  if (mode == COPY_PUT || mode == XOR_PUT) state_.writeMode = mode;
}

void BgiDevice::moveto(int16_t x, int16_t y) {
  state_.cpX = x;
  state_.cpY = y;
}
int16_t BgiDevice::getx() const { return state_.cpX; }
int16_t BgiDevice::gety() const { return state_.cpY; }

void BgiDevice::setviewport(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t clip) {
  // A viewport that is off the screen or reversed is ignored, and the current position stays. A
  // valid one sets the position to 0,0 within it.
  if (left < 0 || top < 0 || right > kMaxX || bottom > kMaxY || left > right || top > bottom) return;
  state_.viewport = {left, top, right, bottom, clip};
  moveto(0, 0);
}
void BgiDevice::getviewsettings(viewporttype* viewport) const { *viewport = state_.viewport; }

void BgiDevice::cleardevice() {
  // The whole screen is cleared whatever the viewport is, and the current position goes to 0,0.
  std::memset(screen_.pixels.data(), 0, screen_.pixels.size());
  changed_.addScreen();
  moveto(0, 0);
}

void BgiDevice::putpixel(int16_t x, int16_t y, int16_t color) { plotPixel(x, y, static_cast<uint8_t>(color & 0x0F)); }

int16_t BgiDevice::getpixel(int16_t x, int16_t y) const {
  // The coordinates are relative to the viewport but checked only against the screen: a point off
  // the screen reads 0, and one outside the viewport is still read.
  const int ax = absX(x), ay = absY(y);
  if (ax < 0 || ay < 0 || ax > kMaxX || ay > kMaxY) return 0;
  return screen_.at(ax, ay);
}

void BgiDevice::getpalette(palettetype* palette) const { *palette = state_.palette; }
// A palette change recolours every pixel of the entry: the whole screen counts as drawn.
void BgiDevice::setallpalette(const palettetype* palette) {
  for (std::size_t i = 0; i < kMaxColors; ++i) {
    // A negative entry leaves that colour as it is.
    if (palette->colors[i] >= 0) setpalette(static_cast<int16_t>(i), palette->colors[i]);
  }
}
void BgiDevice::setpalette(int16_t colornum, int16_t color) {
  if (colornum < 0 || colornum >= kMaxColors) return;
  // EGA palette entries are six bits. Setting an entry to its current value marks nothing as
  // changed.
  const auto entry = static_cast<int8_t>(color & 0x3F);
  int8_t& current = state_.palette.colors[static_cast<std::size_t>(colornum)];
  if (current == entry) return;
  current = entry;
  changed_.addScreen();
}

void BgiDevice::plotPixel(int x, int y, uint8_t c) {
  const int ax = absX(x), ay = absY(y);
  // Points outside the clip rectangle are dropped without marking anything.
  if (!clipRect().contains(ax, ay)) return;
  screen_.at(ax, ay) = c;
  changed_.add(ax, ay, ax, ay);
}

void BgiDevice::fillSpan(const PatternRows& rows, int y, int x0, int x1) {
  // The ends may come in either order. The row is skipped when it falls outside the clip
  // rectangle, and the ends are clipped to its left and right.
  if (x0 > x1) std::swap(x0, x1);
  const ClipRect clip = clipRect();
  const int ay = absY(y);
  if (ay < clip.top || ay > clip.bottom) return;
  const int ax0 = std::max(absX(x0), clip.left), ax1 = std::min(absX(x1), clip.right);
  rows.fill(screen_, ay, ax0, ax1);
  changed_.add(ax0, ay, ax1, ay);
}

}  // namespace bgi
