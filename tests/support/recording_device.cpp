// The recording device's calls: each logs itself, and the setters update the state the getters read.
#include "tests/support/recording_device.h"

#include <algorithm>
#include <cstdlib>

namespace testing_support {

namespace {

// Values are joined by commas without spaces, so {1, 2, 3} gives "1,2,3".
std::string args(std::initializer_list<long> values) {
  std::string s;
  for (long v : values) {
    if (!s.empty()) s += ',';
    s += std::to_string(v);
  }
  return s;
}

// The count comes first, then each pair: with n 2 and p {1, 2, 3, 4}, the result is
// "2,(1,2),(3,4)". It reads 2n values from p.
std::string points(int16_t n, const int16_t* p) {
  std::string s = std::to_string(n);
  for (int i = 0; i < n; ++i) s += ",(" + std::to_string(p[2 * i]) + "," + std::to_string(p[2 * i + 1]) + ")";
  return s;
}

}  // namespace

// Driver and font registration are only logged and always report 0.
int16_t RecordingDevice::registerfarbgidriver(const void*) {
  log("registerfarbgidriver");
  return 0;
}
int16_t RecordingDevice::registerfarbgifont(const bgi::StrokeFont*) {
  log("registerfarbgifont");
  return 0;
}
// initgraph ignores its arguments and writes nothing back through the pointers.
void RecordingDevice::initgraph(int16_t*, int16_t*, const char*) { log("initgraph"); }
void RecordingDevice::closegraph() { log("closegraph"); }

// Each setter stores its values and logs the call; each getter returns the stored values without
// logging.
void RecordingDevice::setcolor(int16_t c) {
  color = c;
  log("setcolor(" + args({c}) + ")");
}
int16_t RecordingDevice::getcolor() const { return color; }
void RecordingDevice::setlinestyle(int16_t s, uint16_t p, int16_t t) {
  lineSettings = {s, p, t};
  log("setlinestyle(" + args({s, p, t}) + ")");
}
void RecordingDevice::getlinesettings(bgi::linesettingstype* i) const { *i = lineSettings; }
void RecordingDevice::setfillstyle(int16_t p, int16_t c) {
  fillSettings = {p, c};
  log("setfillstyle(" + args({p, c}) + ")");
}
// Only the first eight pattern bytes are read and logged; the fill style is recorded as USER_FILL.
void RecordingDevice::setfillpattern(const uint8_t* u, int16_t c) {
  fillSettings = {bgi::USER_FILL, c};
  log("setfillpattern(" + args({u[0], u[1], u[2], u[3], u[4], u[5], u[6], u[7], c}) + ")");
}
void RecordingDevice::getfillsettings(bgi::fillsettingstype* i) const { *i = fillSettings; }
void RecordingDevice::settextstyle(int16_t f, int16_t d, int16_t s) {
  textSettings.font = f;
  textSettings.direction = d;
  textSettings.charsize = s;
  log("settextstyle(" + args({f, d, s}) + ")");
}
void RecordingDevice::settextjustify(int16_t h, int16_t v) {
  textSettings.horiz = h;
  textSettings.vert = v;
  log("settextjustify(" + args({h, v}) + ")");
}
void RecordingDevice::gettextsettings(bgi::textsettingstype* i) const { *i = textSettings; }
// The write mode is only logged; no state keeps it.
void RecordingDevice::setwritemode(int16_t m) { log("setwritemode(" + args({m}) + ")"); }
void RecordingDevice::moveto(int16_t nx, int16_t ny) {
  x = nx;
  y = ny;
  log("moveto(" + args({nx, ny}) + ")");
}
int16_t RecordingDevice::getx() const { return x; }
int16_t RecordingDevice::gety() const { return y; }
// Like cleardevice, a new viewport resets the current position to 0, 0.
void RecordingDevice::setviewport(int16_t l, int16_t t, int16_t r, int16_t b, int16_t c) {
  viewport = {l, t, r, b, c};
  x = y = 0;
  log("setviewport(" + args({l, t, r, b, c}) + ")");
}
void RecordingDevice::getviewsettings(bgi::viewporttype* v) const { *v = viewport; }
void RecordingDevice::cleardevice() {
  x = y = 0;
  log("cleardevice()");
}

// line leaves the current position alone, unlike lineto.
void RecordingDevice::line(int16_t a, int16_t b, int16_t c, int16_t d) { log("line(" + args({a, b, c, d}) + ")"); }
void RecordingDevice::lineto(int16_t nx, int16_t ny) {
  x = nx;
  y = ny;
  log("lineto(" + args({nx, ny}) + ")");
}
void RecordingDevice::rectangle(int16_t a, int16_t b, int16_t c, int16_t d) {
  log("rectangle(" + args({a, b, c, d}) + ")");
}
void RecordingDevice::bar(int16_t a, int16_t b, int16_t c, int16_t d) { log("bar(" + args({a, b, c, d}) + ")"); }
void RecordingDevice::circle(int16_t a, int16_t b, int16_t r) { log("circle(" + args({a, b, r}) + ")"); }
void RecordingDevice::arc(int16_t a, int16_t b, int16_t s, int16_t e, int16_t r) {
  log("arc(" + args({a, b, s, e, r}) + ")");
}
void RecordingDevice::pieslice(int16_t a, int16_t b, int16_t s, int16_t e, int16_t r) {
  log("pieslice(" + args({a, b, s, e, r}) + ")");
}
void RecordingDevice::ellipse(int16_t a, int16_t b, int16_t s, int16_t e, int16_t rx, int16_t ry) {
  log("ellipse(" + args({a, b, s, e, rx, ry}) + ")");
}
void RecordingDevice::fillellipse(int16_t a, int16_t b, int16_t rx, int16_t ry) {
  log("fillellipse(" + args({a, b, rx, ry}) + ")");
}
void RecordingDevice::sector(int16_t a, int16_t b, int16_t s, int16_t e, int16_t rx, int16_t ry) {
  log("sector(" + args({a, b, s, e, rx, ry}) + ")");
}
void RecordingDevice::drawpoly(int16_t n, const int16_t* p) { log("drawpoly(" + points(n, p) + ")"); }
void RecordingDevice::fillpoly(int16_t n, const int16_t* p) { log("fillpoly(" + points(n, p) + ")"); }
void RecordingDevice::putpixel(int16_t a, int16_t b, int16_t c) { log("putpixel(" + args({a, b, c}) + ")"); }
// Drawing is never kept, so every pixel reads as 0.
int16_t RecordingDevice::getpixel(int16_t, int16_t) const { return 0; }
void RecordingDevice::floodfill(int16_t a, int16_t b, int16_t c) { log("floodfill(" + args({a, b, c}) + ")"); }
void RecordingDevice::outtext(std::string_view t) {
  log("outtext(" + std::string(t) + ")");
  // Only horizontal, left-justified text moves the current position, and it moves by textwidth;
  // other settings leave x unchanged.
  if (textSettings.direction == bgi::HORIZ_DIR && textSettings.horiz == bgi::LEFT_TEXT) x += textwidth(t);
}
void RecordingDevice::outtextxy(int16_t a, int16_t b, std::string_view t) {
  log("outtextxy(" + args({a, b}) + "," + std::string(t) + ")");
}
int16_t RecordingDevice::textwidth(std::string_view t) const {
  // A charsize of 0 counts as 1. For 3 characters, a charWidth of 8 and a charsize of 2, the width
  // is 48.
  return static_cast<int16_t>(t.size() * charWidth * std::max<int16_t>(textSettings.charsize, 1));
}
int16_t RecordingDevice::textheight(std::string_view) const {
  return static_cast<int16_t>(charHeight * std::max<int16_t>(textSettings.charsize, 1));
}
uint16_t RecordingDevice::imagesize(int16_t l, int16_t t, int16_t r, int16_t b) const {
  // The width is rounded up to whole bytes of 8 pixels, then multiplied by 4 and by the height,
  // plus 6. One row from x 0 to 639 gives 4 * 80 * 1 + 6 = 326; a result over 65535 is reported as
  // 0.
  const long size = 4L * ((std::abs(r - l) + 1 + 7) / 8) * (std::abs(b - t) + 1) + 6;
  return size > 65535 ? 0 : static_cast<uint16_t>(size);
}
// Only a 4-byte header is written: the width and height each less one, little-endian. Spanning 0
// to 639 gives 639, stored as 0x7F, 0x02. Nothing is written when the block is shorter than 4
// bytes, and the pixel bytes are left untouched.
void RecordingDevice::getimage(int16_t l, int16_t t, int16_t r, int16_t b, std::span<uint8_t> block) {
  log("getimage(" + args({l, t, r, b, static_cast<long>(block.size())}) + ")");
  if (block.size() >= 4) {
    const uint16_t w = static_cast<uint16_t>(std::abs(r - l)), h = static_cast<uint16_t>(std::abs(b - t));
    block[0] = w & 0xFF;
    block[1] = w >> 8;
    block[2] = h & 0xFF;
    block[3] = h >> 8;
  }
}
void RecordingDevice::putimage(int16_t l, int16_t t, std::span<const uint8_t> block, int16_t op) {
  // putimage logs the block's size and the operation, but not its contents.
  log("putimage(" + args({l, t, static_cast<long>(block.size()), op}) + ")");
}
void RecordingDevice::moveScreenRowsUp(int16_t l, int16_t t, int16_t r, int16_t b, int16_t by) {
  log("moveScreenRowsUp(" + args({l, t, r, b, by}) + ")");
}
void RecordingDevice::writeScreenPixels(int16_t l, int16_t t, int16_t w, int16_t h, std::span<const uint8_t> pixels,
                                        std::size_t stride) {
  // The pixels themselves are not logged, only their count and the stride.
  log("writeScreenPixels(" + args({l, t, w, h, static_cast<long>(pixels.size()), static_cast<long>(stride)}) + ")");
}
void RecordingDevice::fillScreenPixels(int16_t l, int16_t t, int16_t r, int16_t b, uint8_t colour) {
  log("fillScreenPixels(" + args({l, t, r, b, colour}) + ")");
}
void RecordingDevice::getpalette(bgi::palettetype* p) const { *p = palette; }
// The palette is kept for getpalette, and all kMaxColors entries are logged.
void RecordingDevice::setallpalette(const bgi::palettetype* p) {
  std::string s;
  for (int i = 0; i < bgi::kMaxColors; ++i) s += (i ? "," : "") + std::to_string(p->colors[i]);
  palette = *p;
  log("setallpalette(" + s + ")");
}
// setpalette is only logged and leaves the stored palette unchanged, so getpalette does not
// reflect it.
void RecordingDevice::setpalette(int16_t n, int16_t c) { log("setpalette(" + args({n, c}) + ")"); }

}  // namespace testing_support
