// The graphics device the viewer draws through: the classic library's operations under their
// own names and argument orders. Command logic talks to this interface only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "viewer/graphics/bgi_types.h"

namespace bgi {

struct StrokeFont;  // compiled-in stroked font data (see fonts/)

class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  // Start-up and shut-down.
  virtual int16_t registerfarbgidriver(const void* driver) = 0;
  virtual int16_t registerfarbgifont(const StrokeFont* font) = 0;  // returns the font number
  virtual void initgraph(int16_t* graphdriver, int16_t* graphmode, const char* pathtodriver) = 0;
  virtual void closegraph() = 0;

  // Drawing state.
  virtual void setcolor(int16_t color) = 0;
  virtual int16_t getcolor() const = 0;
  virtual void setlinestyle(int16_t linestyle, uint16_t upattern, int16_t thickness) = 0;
  virtual void getlinesettings(linesettingstype* lineinfo) const = 0;
  virtual void setfillstyle(int16_t pattern, int16_t color) = 0;
  virtual void setfillpattern(const uint8_t* upattern, int16_t color) = 0;  // 8 rows
  virtual void getfillsettings(fillsettingstype* fillinfo) const = 0;
  virtual void settextstyle(int16_t font, int16_t direction, int16_t charsize) = 0;
  virtual void settextjustify(int16_t horiz, int16_t vert) = 0;
  virtual void gettextsettings(textsettingstype* texttypeinfo) const = 0;
  virtual void setwritemode(int16_t mode) = 0;
  virtual void moveto(int16_t x, int16_t y) = 0;
  virtual int16_t getx() const = 0;
  virtual int16_t gety() const = 0;
  virtual void setviewport(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t clip) = 0;
  virtual void getviewsettings(viewporttype* viewport) const = 0;
  virtual void cleardevice() = 0;

  // Drawing. Coordinates are relative to the viewport's top-left corner.
  virtual void line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) = 0;
  virtual void lineto(int16_t x, int16_t y) = 0;
  virtual void rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom) = 0;
  virtual void bar(int16_t left, int16_t top, int16_t right, int16_t bottom) = 0;
  virtual void circle(int16_t x, int16_t y, int16_t radius) = 0;
  virtual void arc(int16_t x, int16_t y, int16_t stangle, int16_t endangle, int16_t radius) = 0;
  virtual void pieslice(int16_t x, int16_t y, int16_t stangle, int16_t endangle, int16_t radius) = 0;
  virtual void ellipse(int16_t x, int16_t y, int16_t stangle, int16_t endangle, int16_t xradius, int16_t yradius) = 0;
  virtual void fillellipse(int16_t x, int16_t y, int16_t xradius, int16_t yradius) = 0;
  virtual void sector(int16_t x, int16_t y, int16_t stangle, int16_t endangle, int16_t xradius, int16_t yradius) = 0;
  // points: numpoints (x, y) pairs, 2 * numpoints values.
  virtual void drawpoly(int16_t numpoints, const int16_t* polypoints) = 0;
  virtual void fillpoly(int16_t numpoints, const int16_t* polypoints) = 0;
  virtual void putpixel(int16_t x, int16_t y, int16_t color) = 0;
  virtual int16_t getpixel(int16_t x, int16_t y) const = 0;
  virtual void floodfill(int16_t x, int16_t y, int16_t border) = 0;
  // Text ends at the view's end (callers pass the bytes up to the NUL); bytes are CP437.
  virtual void outtext(std::string_view text) = 0;
  virtual void outtextxy(int16_t x, int16_t y, std::string_view text) = 0;
  virtual int16_t textwidth(std::string_view text) const = 0;
  virtual int16_t textheight(std::string_view text) const = 0;

  // Images in the ImageBlock layout.
  virtual uint16_t imagesize(int16_t left, int16_t top, int16_t right, int16_t bottom) const = 0;
  // block must hold imagesize() bytes; the device never writes past block.size().
  virtual void getimage(int16_t left, int16_t top, int16_t right, int16_t bottom, std::span<uint8_t> block) = 0;
  // The device never reads past block.size(); a block shorter than its header says draws nothing.
  virtual void putimage(int16_t left, int16_t top, std::span<const uint8_t> block, int16_t op) = 0;

  // Screen rows for the text window, in screen coordinates: the viewport, its clip, the write mode
  // and the current position play no part, and the part of a rectangle off the screen is cut.
  // Rows top + by to bottom (columns left to right) move up by `by`; the last `by` rows keep theirs.
  virtual void moveScreenRowsUp(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t by) = 0;
  // width x height colour indices, rows `stride` bytes apart in pixels, with the first at (left, top).
  // The device never reads past pixels.size().
  virtual void writeScreenPixels(int16_t left, int16_t top, int16_t width, int16_t height,
                                 std::span<const uint8_t> pixels, std::size_t stride) = 0;
  virtual void fillScreenPixels(int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t colour) = 0;

  // Palette.
  virtual void getpalette(palettetype* palette) const = 0;
  virtual void setallpalette(const palettetype* palette) = 0;
  virtual void setpalette(int16_t colornum, int16_t color) = 0;
};

}  // namespace bgi
