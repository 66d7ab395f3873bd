// Our graphics library: the GraphicsDevice over an in-memory EGA screen. Each family of
// operations lives in its own file (lines, polygons, conics, flood fill, text, images).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "viewer/graphics/changed_area.h"
#include "viewer/graphics/flood_fill_memory.h"
#include "viewer/graphics/framebuffer.h"
#include "viewer/graphics/graphics_device.h"
#include "viewer/graphics/last_image.h"
#include "viewer/graphics/placed_glyphs.h"
#include "viewer/graphics/stroke_joins.h"
#include "viewer/graphics/xor_marks.h"

namespace bgi {

class PatternRows;

// Everything the library remembers between calls.
struct DeviceState {
  int16_t color = 15;
  linesettingstype line{};
  fillsettingstype fill{};
  std::array<uint8_t, 8> userFillPattern{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  textsettingstype text{};
  viewporttype viewport{};
  int16_t cpX = 0, cpY = 0;  // current position, viewport-relative
  int16_t writeMode = COPY_PUT;
  palettetype palette{kMaxColors, kDefaultEgaPalette};
};

// Which form the device takes of a step that has a fast form beside its plain one (stroked glyphs
// kept as the pixels they light, or their lines placed and walked at every draw): the plain form is
// there to hold the fast one to the same pixels (tests) and to time it (benchmarks).
enum class Forms : uint8_t { kFast, kPlain };

class BgiDevice final : public GraphicsDevice {
 public:
  explicit BgiDevice(Forms forms = Forms::kFast);

  int16_t registerfarbgidriver(const void* driver) override;
  int16_t registerfarbgifont(const StrokeFont* font) override;
  void initgraph(int16_t* graphdriver, int16_t* graphmode, const char* pathtodriver) override;
  void closegraph() override;

  void setcolor(int16_t color) override;
  int16_t getcolor() const override;
  void setlinestyle(int16_t linestyle, uint16_t upattern, int16_t thickness) override;
  void getlinesettings(linesettingstype* lineinfo) const override;
  void setfillstyle(int16_t pattern, int16_t color) override;
  void setfillpattern(const uint8_t* upattern, int16_t color) override;
  void getfillsettings(fillsettingstype* fillinfo) const override;
  void settextstyle(int16_t font, int16_t direction, int16_t charsize) override;
  void settextjustify(int16_t horiz, int16_t vert) override;
  void gettextsettings(textsettingstype* texttypeinfo) const override;
  void setwritemode(int16_t mode) override;
  void moveto(int16_t x, int16_t y) override;
  int16_t getx() const override;
  int16_t gety() const override;
  void setviewport(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t clip) override;
  void getviewsettings(viewporttype* viewport) const override;
  void cleardevice() override;

  void line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) override;
  void lineto(int16_t x, int16_t y) override;
  void rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom) override;
  void bar(int16_t left, int16_t top, int16_t right, int16_t bottom) override;
  void circle(int16_t x, int16_t y, int16_t radius) override;
  void arc(int16_t x, int16_t y, int16_t stangle, int16_t endangle, int16_t radius) override;
  void pieslice(int16_t x, int16_t y, int16_t stangle, int16_t endangle, int16_t radius) override;
  void ellipse(int16_t x, int16_t y, int16_t stangle, int16_t endangle, int16_t xradius, int16_t yradius) override;
  void fillellipse(int16_t x, int16_t y, int16_t xradius, int16_t yradius) override;
  void sector(int16_t x, int16_t y, int16_t stangle, int16_t endangle, int16_t xradius, int16_t yradius) override;
  void drawpoly(int16_t numpoints, const int16_t* polypoints) override;
  void fillpoly(int16_t numpoints, const int16_t* polypoints) override;
  void putpixel(int16_t x, int16_t y, int16_t color) override;
  int16_t getpixel(int16_t x, int16_t y) const override;
  void floodfill(int16_t x, int16_t y, int16_t border) override;
  void outtext(std::string_view text) override;
  void outtextxy(int16_t x, int16_t y, std::string_view text) override;
  int16_t textwidth(std::string_view text) const override;
  int16_t textheight(std::string_view text) const override;

  uint16_t imagesize(int16_t left, int16_t top, int16_t right, int16_t bottom) const override;
  void getimage(int16_t left, int16_t top, int16_t right, int16_t bottom, std::span<uint8_t> block) override;
  void putimage(int16_t left, int16_t top, std::span<const uint8_t> block, int16_t op) override;

  void moveScreenRowsUp(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t by) override;
  void writeScreenPixels(int16_t left, int16_t top, int16_t width, int16_t height, std::span<const uint8_t> pixels,
                         std::size_t stride) override;
  void fillScreenPixels(int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t colour) override;

  void getpalette(palettetype* palette) const override;
  void setallpalette(const palettetype* palette) override;
  void setpalette(int16_t colornum, int16_t color) override;

  // Adapters (PNG writer, window, tests) read the screen and its state here.
  const Framebuffer& framebuffer() const { return screen_; }
  const DeviceState& state() const { return state_; }
  // The absolute rectangle holding every pixel drawn since the last call (the whole screen after a
  // start, a clear or a palette change; empty when nothing was drawn), and a fresh start.
  ClipRect takeChanged() { return changed_.take(); }

 private:
  // Raster helpers shared by the families. Coordinates are viewport-relative; every helper
  // clips to clipRect(), so callers may pass any point.
  // The viewport when clipping is on, else the screen. Inline: every line and pixel call takes it.
  ClipRect clipRect() const {
    if (!state_.viewport.clip) return ClipRect{};
    const auto& v = state_.viewport;
    return ClipRect{std::max<int>(v.left, 0), std::max<int>(v.top, 0), std::min<int>(v.right, kMaxX),
                    std::min<int>(v.bottom, kMaxY)};
  }
  int absX(int x) const { return x + state_.viewport.left; }
  int absY(int y) const { return y + state_.viewport.top; }
  void plotPixel(int x, int y, uint8_t c);                        // colour c, copy mode
  void fillSpan(const PatternRows& rows, int y, int x0, int x1);  // the fill pattern's rows, copy mode

  // Text helpers (text.cpp). Coordinates are viewport-relative.
  const StrokeFont* currentStrokeFont() const;  // nullptr for the bitmap font
  void drawText(int x, int y, std::string_view text);
  void drawBitmapText(int x, int y, std::string_view text);
  void drawStrokedText(const StrokeFont& font, int x, int y, std::string_view text);

  // Image helper (images.cpp). Absolute coordinates.
  void keepImage(int ax0, int ay0, int width, int height, std::span<const uint8_t> block);

  Forms forms_;
  DeviceState state_;
  Framebuffer screen_;
  ChangedArea changed_;                                           // widened by every write to screen_
  std::array<const StrokeFont*, kStrokedFontCount + 1> fonts_{};  // index = font number
  int16_t registeredFonts_ = 0;
  FloodFillMemory fillMemory_;
  StrokeJoinCache strokeJoins_;
  PlacedGlyphCache placedGlyphs_;
  LastImage lastImage_;
  XorMarks xorMarks_;  // free between calls
};

}  // namespace bgi
