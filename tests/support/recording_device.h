// A graphics device for tests of command logic: it logs every call with its arguments as text
// ("line(1,2,3,4)") and keeps just enough state for the get* calls to answer.
#pragma once

#include <string>
#include <vector>

#include "viewer/graphics/graphics_device.h"

namespace testing_support {

// Tests compare calls with literal strings, so the text of each entry is itself under test:
// numbers are written in decimal, so a line pattern of 0xF0F0 appears as 61680.
class RecordingDevice final : public bgi::GraphicsDevice {
 public:
  // Grows by one entry per logged call, in call order, and only clear empties it, so a test that
  // checks one step's calls clears it before that step.
  std::vector<std::string> calls;
  // Fixed metrics so label positions are easy to work out in tests.
  int16_t charWidth = 8;   // textwidth = charWidth * charsize per byte
  int16_t charHeight = 8;  // textheight = charHeight * charsize

  // Empties only the log: the state fields keep their values, so a cleared device still reports
  // the colour, position and settings left by earlier calls.
  void clear() { calls.clear(); }

  int16_t registerfarbgidriver(const void* driver) override;
  int16_t registerfarbgifont(const bgi::StrokeFont* font) override;
  void initgraph(int16_t* graphdriver, int16_t* graphmode, const char* pathtodriver) override;
  void closegraph() override;
  void setcolor(int16_t color) override;
  int16_t getcolor() const override;
  void setlinestyle(int16_t linestyle, uint16_t upattern, int16_t thickness) override;
  void getlinesettings(bgi::linesettingstype* lineinfo) const override;
  void setfillstyle(int16_t pattern, int16_t color) override;
  // Logged as the eight pattern bytes followed by the colour, e.g.
  // setfillpattern(1,2,3,4,5,6,7,8,9).
  void setfillpattern(const uint8_t* upattern, int16_t color) override;
  void getfillsettings(bgi::fillsettingstype* fillinfo) const override;
  void settextstyle(int16_t font, int16_t direction, int16_t charsize) override;
  void settextjustify(int16_t horiz, int16_t vert) override;
  void gettextsettings(bgi::textsettingstype* texttypeinfo) const override;
  void setwritemode(int16_t mode) override;
  void moveto(int16_t x, int16_t y) override;
  int16_t getx() const override;
  int16_t gety() const override;
  void setviewport(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t clip) override;
  void getviewsettings(bgi::viewporttype* viewport) const override;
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
  // Logged as the point count and then each vertex as a bracketed pair, e.g.
  // fillpoly(6,(100,71),(98,73),...).
  void fillpoly(int16_t numpoints, const int16_t* polypoints) override;
  void putpixel(int16_t x, int16_t y, int16_t color) override;
  int16_t getpixel(int16_t x, int16_t y) const override;
  void floodfill(int16_t x, int16_t y, int16_t border) override;
  void outtext(std::string_view text) override;
  void outtextxy(int16_t x, int16_t y, std::string_view text) override;
  int16_t textwidth(std::string_view text) const override;
  int16_t textheight(std::string_view text) const override;
  uint16_t imagesize(int16_t left, int16_t top, int16_t right, int16_t bottom) const override;
  // The last logged field is the block's length: an image 71 by 31 gives
  // getimage(95,45,165,75,1122), since 4 + 31 * 4 * 9 + 2 = 1122.
  void getimage(int16_t left, int16_t top, int16_t right, int16_t bottom, std::span<uint8_t> block) override;
  // Logged with the block's length and the op: an 8 by 8 block is 4 + 8 * 4 + 2 = 38 bytes, so it
  // appears as putimage(100,50,38,0).
  void putimage(int16_t left, int16_t top, std::span<const uint8_t> block, int16_t op) override;
  void moveScreenRowsUp(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t by) override;
  void writeScreenPixels(int16_t left, int16_t top, int16_t width, int16_t height, std::span<const uint8_t> pixels,
                         std::size_t stride) override;
  void fillScreenPixels(int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t colour) override;
  void getpalette(bgi::palettetype* palette) const override;
  void setallpalette(const bgi::palettetype* palette) override;
  void setpalette(int16_t colornum, int16_t color) override;

  // State the get* calls report; tests may also read or preset it.
  int16_t color = 15;
  bgi::linesettingstype lineSettings{};
  bgi::fillsettingstype fillSettings{};
  bgi::textsettingstype textSettings{};
  // Code that limits itself to the viewport reads this: with {0,300,639,309,1} the XOR bar draws
  // 12 lines rather than one per requested row.
  bgi::viewporttype viewport{};
  // After outtext the x reading is moved on by the text's width, which is how a test finds 90 + 2
  // * 8 after "Hi" is drawn at x 90.
  int16_t x = 0, y = 0;
  // Starts as the full default EGA table, so getpalette has an answer even if setallpalette is
  // never called.
  bgi::palettetype palette{bgi::kMaxColors, bgi::kDefaultEgaPalette};

 private:
  // Takes the string by value and moves it into calls, so a temporary built by the caller is not
  // copied a second time.
  void log(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace testing_support
