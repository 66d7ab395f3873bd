// The device's changed area: after any drawing call, every pixel that differs from the screen
// before it lies inside the rectangle the device reports, for a table of calls with random
// arguments under several viewports, styles and write modes; calls that draw nothing report nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/fonts/builtin_fonts.h"

namespace {

using bgi::BgiDevice;
using bgi::ClipRect;
using Rng = std::mt19937;

// The distribution's range is closed, so both lo and hi can come out; every range used here fits
// in int16_t.
int16_t between(Rng& rng, int lo, int hi) { return static_cast<int16_t>(std::uniform_int_distribution<>(lo, hi)(rng)); }
// Mostly on or near the screen; now and then far off it.
int16_t xOf(Rng& rng) { return between(rng, 0, 9) == 0 ? between(rng, -32000, 32000) : between(rng, -80, 720); }
// As with x, one draw in ten (a 0 out of 0..9) picks a far coordinate, the rest fall in -80..430.
int16_t yOf(Rng& rng) { return between(rng, 0, 9) == 0 ? between(rng, -32000, 32000) : between(rng, -80, 430); }
// The far case also yields negative radii down to -500, so the calls meet radii they must treat as
// odd input.
int16_t radiusOf(Rng& rng) { return between(rng, 0, 9) == 0 ? between(rng, -500, 3000) : between(rng, 0, 200); }
// Angles run below 0 and past 360, so the arc calls meet both negative starts and wrapped ends.
int16_t angleOf(Rng& rng) { return between(rng, -40, 400); }

// Returns 2 to 7 points flattened as x, y, x, y, so the vector length is always even.
std::vector<int16_t> pointsOf(Rng& rng) {
  std::vector<int16_t> points;
  for (int i = between(rng, 2, 7); i > 0; --i) {
    points.push_back(xOf(rng));
    points.push_back(yOf(rng));
  }
  return points;
}

std::string textOf(Rng& rng) {
  std::string text;
  // Between 1 and 12 bytes from 32 to 255, so characters above 127 reach the fonts too.
  for (int i = between(rng, 1, 12); i > 0; --i) text += static_cast<char>(between(rng, 32, 255));
  return text;
}

// Picks font 0..4, direction 0..1, size 0..10 and both justifications 0..2 before a text call.
void styleText(BgiDevice& d, Rng& rng) {
  d.settextstyle(between(rng, 0, 4), between(rng, 0, 1), between(rng, 0, 10));
  d.settextjustify(between(rng, 0, 2), between(rng, 0, 2));
}

// A block of the screen as it stands (its pixels then kept by the device), or one made by hand.
std::vector<uint8_t> blockOf(BgiDevice& d, Rng& rng, bool fromScreen) {
  // The corner stays within 0..600 by 0..320 and the far corner is clamped to kMaxX and kMaxY, so
  // the block lies on the screen.
  const int16_t x = between(rng, 0, 600), y = between(rng, 0, 320);
  const int16_t right = std::min<int16_t>(bgi::kMaxX, static_cast<int16_t>(x + between(rng, 0, 90)));
  const int16_t bottom = std::min<int16_t>(bgi::kMaxY, static_cast<int16_t>(y + between(rng, 0, 60)));
  std::vector<uint8_t> block(d.imagesize(x, y, right, bottom));
  if (fromScreen) {
    d.getimage(x, y, right, bottom, block);
  } else {
    // A hand-made header holds right - x and bottom - y as low byte then high byte; for x = 10,
    // right = 100 that is block[0] = 90, block[1] = 0. The bytes after it are random and may
    // exceed 15.
    block[0] = static_cast<uint8_t>(right - x), block[1] = static_cast<uint8_t>((right - x) >> 8);
    block[2] = static_cast<uint8_t>(bottom - y), block[3] = static_cast<uint8_t>((bottom - y) >> 8);
    for (size_t i = 4; i < block.size(); ++i) block[i] = static_cast<uint8_t>(rng());
  }
  return block;
}

// One entry of the call table: a name for failure messages and a lambda that draws its arguments
// from the round's generator.
struct Call {
  const char* name;
  std::function<void(BgiDevice&, Rng&)> draw;
};

// Built once on first use and shared by every setting and round.
const std::vector<Call>& calls() {
  static const std::vector<Call> table = {
      {"putpixel", [](BgiDevice& d, Rng& r) { d.putpixel(xOf(r), yOf(r), between(r, 0, 15)); }},
      {"line", [](BgiDevice& d, Rng& r) { d.line(xOf(r), yOf(r), xOf(r), yOf(r)); }},
      {"lineto",
       [](BgiDevice& d, Rng& r) {
         d.moveto(xOf(r), yOf(r));
         d.lineto(xOf(r), yOf(r));
       }},
      {"rectangle", [](BgiDevice& d, Rng& r) { d.rectangle(xOf(r), yOf(r), xOf(r), yOf(r)); }},
      {"drawpoly",
       [](BgiDevice& d, Rng& r) {
         const auto p = pointsOf(r);
         // The count is half the vector, since the points alternate x and y.
         d.drawpoly(static_cast<int16_t>(p.size() / 2), p.data());
       }},
      {"bar", [](BgiDevice& d, Rng& r) { d.bar(xOf(r), yOf(r), xOf(r), yOf(r)); }},
      {"fillpoly",
       [](BgiDevice& d, Rng& r) {
         const auto p = pointsOf(r);
         d.fillpoly(static_cast<int16_t>(p.size() / 2), p.data());
       }},
      {"circle", [](BgiDevice& d, Rng& r) { d.circle(xOf(r), yOf(r), radiusOf(r)); }},
      {"arc", [](BgiDevice& d, Rng& r) { d.arc(xOf(r), yOf(r), angleOf(r), angleOf(r), radiusOf(r)); }},
      {"pieslice", [](BgiDevice& d, Rng& r) { d.pieslice(xOf(r), yOf(r), angleOf(r), angleOf(r), radiusOf(r)); }},
      {"ellipse",
       [](BgiDevice& d, Rng& r) { d.ellipse(xOf(r), yOf(r), angleOf(r), angleOf(r), radiusOf(r), radiusOf(r)); }},
      {"fillellipse", [](BgiDevice& d, Rng& r) { d.fillellipse(xOf(r), yOf(r), radiusOf(r), radiusOf(r)); }},
      {"sector",
       [](BgiDevice& d, Rng& r) { d.sector(xOf(r), yOf(r), angleOf(r), angleOf(r), radiusOf(r), radiusOf(r)); }},
      {"floodfill", [](BgiDevice& d, Rng& r) { d.floodfill(xOf(r), yOf(r), between(r, 0, 15)); }},
      {"outtext",
       [](BgiDevice& d, Rng& r) {
         // The style is set before the move, so each text call is measured under a new font, size
         // and justification.
         styleText(d, r);
         d.moveto(xOf(r), yOf(r));
         d.outtext(textOf(r));
       }},
      {"outtextxy",
       [](BgiDevice& d, Rng& r) {
         styleText(d, r);
         d.outtextxy(xOf(r), yOf(r), textOf(r));
       }},
      {"putimage",
       [](BgiDevice& d, Rng& r) {
         // Half the time the block is read from the screen, half the time made by hand; it is
         // placed partly off the top or left edge at times, with an operation from 0 to 5.
         const auto block = blockOf(d, r, between(r, 0, 1) == 0);
         d.putimage(between(r, -20, 640), between(r, -20, 360), block, between(r, 0, 5));
       }},
      {"cleardevice", [](BgiDevice& d, Rng&) { d.cleardevice(); }},
      // The text window's row calls, which work on the screen beside the viewport and its clip.
      {"moveScreenRowsUp",
       [](BgiDevice& d, Rng& r) {
         // Moves 1 to 40 rows within a rectangle taken in screen coordinates.
         d.moveScreenRowsUp(xOf(r), yOf(r), xOf(r), yOf(r), static_cast<int16_t>(between(r, 1, 40)));
       }},
      {"writeScreenPixels",
       [](BgiDevice& d, Rng& r) {
         // A w by h block of colours 0..15, passed with a row stride of w bytes.
         const int w = between(r, 1, 80), h = between(r, 1, 20);
         std::vector<uint8_t> pixels(static_cast<std::size_t>(w * h));
         for (uint8_t& p : pixels) p = static_cast<uint8_t>(between(r, 0, 15));
         d.writeScreenPixels(static_cast<int16_t>(between(r, -20, 640)), static_cast<int16_t>(between(r, -20, 350)),
                             static_cast<int16_t>(w), static_cast<int16_t>(h), pixels, static_cast<std::size_t>(w));
       }},
      {"fillScreenPixels",
       [](BgiDevice& d, Rng& r) {
         d.fillScreenPixels(xOf(r), yOf(r), xOf(r), yOf(r), static_cast<uint8_t>(between(r, 0, 15)));
       }},
  };
  return table;
}

// The conditions the calls are drawn under: viewport, clipping, line and fill styles, write mode.
struct Setting {
  const char* name;
  std::function<void(BgiDevice&)> apply;
};

// Each setting is applied to a fresh copy of the noisy device before the random colour and fill
// are chosen.
const std::vector<Setting>& settings() {
  static const std::vector<Setting> table = {
      {"whole screen", [](BgiDevice&) {}},
      {"clipped viewport", [](BgiDevice& d) { d.setviewport(100, 50, 420, 290, 1); }},
      {"unclipped viewport", [](BgiDevice& d) { d.setviewport(100, 50, 420, 290, 0); }},
      {"thick dashed lines, patterned fill",
       [](BgiDevice& d) {
         d.setlinestyle(bgi::DASHED_LINE, 0, bgi::THICK_WIDTH);
         d.setfillstyle(bgi::HATCH_FILL, 3);
       }},
      {"xor, thick",
       [](BgiDevice& d) {
         // XOR writes change every pixel they touch, which tests that the area covers pixels drawn
         // over, not only new colours.
         d.setwritemode(bgi::XOR_PUT);
         d.setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
       }},
  };
  return table;
}

// A started device whose screen is noise, so that any pixel written most likely changes.
const BgiDevice& noisyDevice() {
  // Filled once by the immediately called lambda; each round copies it, so the full-screen noise
  // is drawn only once.
  static const BgiDevice device = [] {
    BgiDevice d;
    bgi::registerBuiltinFonts(d);
    int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
    d.initgraph(&driver, &mode, "");
    // The fixed seed makes the noise the same on every run.
    Rng rng(7);
    for (int16_t y = 0; y <= bgi::kMaxY; ++y)
      for (int16_t x = 0; x <= bgi::kMaxX; ++x) d.putpixel(x, y, static_cast<int16_t>(rng() & 15));
    // Drops the area left by the noise fill, so copies start with nothing pending.
    d.takeChanged();
    return d;
  }();
  return device;
}

// The first pixel that changed outside the area, as "x,y"; empty when there is none.
std::string changedOutside(const bgi::Framebuffer& before, const bgi::Framebuffer& after, const ClipRect& area) {
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    for (int x = 0; x < bgi::kScreenWidth; ++x) {
      // Inside the area the scan jumps to its right edge, and the loop's increment moves on past
      // it.
      if (area.contains(x, y))
        x = area.right;  // the rest of the row's inside is skipped
      else if (before.at(x, y) != after.at(x, y))
        return std::to_string(x) + "," + std::to_string(y);
    }
  }
  return "";
}

TEST(DeviceChangedArea, EveryDrawingCallReportsAnAreaHoldingAllThePixelsItChanged) {
  constexpr int kRounds = 40;
  for (const Setting& setting : settings()) {
    for (const Call& call : calls()) {
      // Each setting and call pair gets its own seed, masked to 32 bits for the generator, so a
      // failing round repeats when rerun.
      Rng rng(std::hash<std::string>{}(std::string(setting.name) + call.name) & 0xFFFFFFFF);
      int changedSome = 0;
      for (int round = 0; round < kRounds; ++round) {
        // A copy per round keeps earlier rounds from affecting this one.
        BgiDevice device = noisyDevice();
        setting.apply(device);
        device.setcolor(between(rng, 0, 15));
        device.setfillstyle(between(rng, 0, 11), between(rng, 0, 15));
        // Clears what the setting, colour and fill calls reported, so the area taken afterwards
        // belongs to the draw call alone.
        device.takeChanged();
        const bgi::Framebuffer before = device.framebuffer();
        call.draw(device, rng);
        const ClipRect area = device.takeChanged();
        const std::string outside = changedOutside(before, device.framebuffer(), area);
        ASSERT_EQ(outside, "") << call.name << " under " << setting.name << ", round " << round << ": area "
                               << area.left << "," << area.top << " - " << area.right << "," << area.bottom;
        // The bool adds 1 for each round in which any pixel changed.
        changedSome += before.pixels != device.framebuffer().pixels;
        EXPECT_TRUE(device.takeChanged().empty()) << "taking the area starts afresh";
      }
      // Without this, a call that never changed a pixel in 40 rounds would pass the area check
      // trivially.
      EXPECT_GT(changedSome, 0) << call.name << " under " << setting.name << " never drew";
    }
  }
}

// Only state setters, reads and draws that land wholly outside the clip are used, and together
// they must report no area.
TEST(DeviceChangedArea, CallsThatDrawNothingReportNothing) {
  BgiDevice device = noisyDevice();
  std::vector<uint8_t> block(device.imagesize(10, 10, 50, 30));
  device.setcolor(4);
  device.setlinestyle(bgi::DOTTED_LINE, 0, bgi::NORM_WIDTH);
  device.setfillstyle(bgi::SOLID_FILL, 2);
  device.settextstyle(1, 0, 4);
  device.setviewport(10, 10, 200, 200, 1);
  device.moveto(5, 6);
  device.getpixel(3, 3);
  device.getimage(10, 10, 50, 30, block);
  device.line(-50, -50, -10, -70);  // wholly outside the viewport
  // In viewport coordinates this bar starts at screen 310, past the viewport's right edge at 200,
  // so clipping removes all of it.
  device.bar(300, 300, 400, 400);
  // getpixel and floodfill both take viewport coordinates, so the seed is screen pixel 15,15, read
  // back as its own border.
  device.floodfill(5, 5, device.getpixel(5, 5));  // seeded on the border colour
  bgi::palettetype palette;
  device.getpalette(&palette);
  device.setallpalette(&palette);  // the palette as it is
  // Setting an entry to the colour it already has is not a change either.
  device.setpalette(3, palette.colors[3]);
  const ClipRect area = device.takeChanged();
  EXPECT_TRUE(area.empty()) << area.left << "," << area.top << " - " << area.right << "," << area.bottom;
}

// Each case must report the whole screen, 0,0 to kMaxX,kMaxY, whatever it drew.
TEST(DeviceChangedArea, APaletteChangeAStartAndAClearCountAsTheWholeScreen) {
  const std::vector<std::function<void(BgiDevice&)>> wholeScreen = {
      [](BgiDevice& d) { d.setpalette(3, 60); },
      [](BgiDevice& d) {
        bgi::palettetype palette;
        d.getpalette(&palette);
        // Changing a single entry of the palette still counts as the whole screen.
        palette.colors[15] = 1;
        d.setallpalette(&palette);
      },
      [](BgiDevice& d) {
        int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
        d.initgraph(&driver, &mode, "");
      },
      [](BgiDevice& d) { d.cleardevice(); },
  };
  for (size_t i = 0; i < wholeScreen.size(); ++i) {
    BgiDevice device = noisyDevice();
    // The small clipped viewport shows that the whole-screen area is not bounded by the viewport.
    device.setviewport(10, 10, 20, 20, 1);
    wholeScreen[i](device);
    const ClipRect area = device.takeChanged();
    EXPECT_EQ(std::vector<int>({area.left, area.top, area.right, area.bottom}),
              std::vector<int>({0, 0, bgi::kMaxX, bgi::kMaxY}))
        << "case " << i;
  }
}

}  // namespace
