// Text measurements and placement: textwidth and textheight, justification, the current
// position rule of outtext, vertical text and clipping.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/device_text_support.h"

namespace {

using device_text_test::Box;
using device_text_test::inkBox;
using device_text_test::inkCount;

class DeviceText : public ::testing::Test {
 protected:
  void SetUp() override { device_text_test::start(device); }
  bgi::BgiDevice device;
};

TEST_F(DeviceText, HeightReachesTheTopLineOfTheFontAndSize) {
  struct Case {
    int16_t font, size, height;
  };
  // The height from the baseline to the line top-justified text hangs from, as the classic
  // screens centre button labels: a stroked font at size 4 is at its own size, the other sizes
  // scale it by 3/5, 2/3, 3/4, 1, 4/3, 5/3, 2, 5/2, 3, 4 (truncated). The heavy font hangs its
  // baseline 60 units down, where the classic screens show the foot of its capitals.
  const Case cases[] = {{0, 1, 8},    {0, 3, 24}, {0, 10, 80}, {1, 1, 18}, {1, 2, 20},   {1, 4, 30},
                        {1, 10, 120}, {2, 4, 9},  {2, 5, 12},  {2, 6, 15}, {4, 10, 128}, {6, 7, 70},
                        {7, 1, 18},   {7, 2, 20}, {7, 3, 23},  {9, 1, 33}, {10, 1, 36},  {10, 4, 60}};
  for (const Case& c : cases) {
    device.settextstyle(c.font, bgi::HORIZ_DIR, c.size);
    EXPECT_EQ(device.textheight("whatever"), c.height) << "font " << c.font << " size " << c.size;
    EXPECT_EQ(device.textheight(""), c.height);
  }
}

TEST_F(DeviceText, WidthIsTheSumOfTheCharacterAdvances) {
  for (int16_t font = 0; font <= bgi::kStrokedFontCount; ++font) {
    for (int16_t size : {1, 4, 10}) {
      device.settextstyle(font, bgi::HORIZ_DIR, size);
      const int whole = device.textwidth("Wide, thin: il!");
      int sum = 0;
      for (char c : std::string_view("Wide, thin: il!")) sum += device.textwidth(std::string_view(&c, 1));
      EXPECT_EQ(whole, sum) << "font " << font << " size " << size;
      // At size 1 LITT's wide and narrow glyphs come to the same whole number of pixels.
      if (font != 0 && size >= 4) {
        EXPECT_GT(device.textwidth("W"), device.textwidth("i")) << "font " << font;
      }
      EXPECT_EQ(device.textwidth(""), 0);
    }
  }
  device.settextstyle(0, bgi::HORIZ_DIR, 3);
  EXPECT_EQ(device.textwidth("abcd"), 4 * 24);
}

// Widths of words measured on the classic screens: where scripts fill inside the letters, or
// from the first letter's ink to the ink of the letter that follows the word.
TEST_F(DeviceText, AdvancesMatchTheClassicScreens) {
  struct Case {
    int16_t font, size;
    const char* text;
    int16_t width;
  };
  const Case cases[] = {
      {bgi::BOLD_FONT, 2, "RRRR", 80},
      {bgi::BOLD_FONT, 4, "R", 30},
      {bgi::COMPLEX_FONT, 4, "Thanks ", 142},        // "Thanks for stopping by."
      {bgi::COMPLEX_FONT, 4, "Goodbye ", 160},       // "Goodbye @FIRST@"
      {bgi::COMPLEX_FONT, 4, "correctional ", 229},  // "America's correctional paradise!"
      {bgi::SMALL_FONT, 4, "kwasnik ", 47},          // "kwasnik '94"
      {bgi::SMALL_FONT, 5, "after ", 44},            // "after Ukiyo-e artist"
      {bgi::SMALL_FONT, 7, "Thi", 34},               // "This!"
      {bgi::SANS_SERIF_FONT, 1, "872-", 52},         // "(805) 872-2893"
      {bgi::SANS_SERIF_FONT, 2, "23", 28},           // "Aag123_@#%"
      {bgi::SIMPLEX_FONT, 2, "Aa", 22},              // "Aag123_@#%"
      {bgi::SIMPLEX_FONT, 2, "23", 28},              // "Aag123_@#%"
      {bgi::TRIPLEX_FONT, 1, "Kevin ", 58},          // "Kevin King"
      {bgi::GOTHIC_FONT, 4, "BB", 44},               // "BBS"
  };
  for (const Case& c : cases) {
    device.settextstyle(c.font, bgi::HORIZ_DIR, c.size);
    EXPECT_EQ(device.textwidth(c.text), c.width) << c.text << " font " << c.font << " size " << c.size;
  }
}

// A glyph that draws must take room, or the next one lands on it ("Jump" in Triplex).
TEST_F(DeviceText, EveryDrawnGlyphAdvances) {
  for (int16_t font = 1; font <= bgi::kStrokedFontCount; ++font) {
    for (char c = '!'; c <= '~'; ++c) {
      bgi::BgiDevice one;
      device_text_test::start(one);
      one.settextstyle(font, bgi::HORIZ_DIR, 4);
      one.outtextxy(100, 100, std::string_view(&c, 1));
      if (inkCount(one) == 0) continue;
      EXPECT_GT(one.textwidth(std::string_view(&c, 1)), 0) << "'" << c << "' in font " << font;
    }
  }
}

TEST_F(DeviceText, JustificationPlacesTheBitmapFontAroundThePoint) {
  struct Case {
    int16_t horiz, vert;
    Box cells;  // the cells of "HHHH" (size 1) drawn at (100, 50): H fills its cell's columns 0-6, rows 0-6
  };
  const Case cases[] = {
      {bgi::LEFT_TEXT, bgi::TOP_TEXT, {100, 50, 131, 57}},
      {bgi::CENTER_TEXT, bgi::TOP_TEXT, {84, 50, 115, 57}},
      {bgi::RIGHT_TEXT, bgi::TOP_TEXT, {68, 50, 99, 57}},
      {bgi::LEFT_TEXT, bgi::BOTTOM_TEXT, {100, 43, 131, 50}},
      {bgi::RIGHT_TEXT, 1, {68, 46, 99, 53}},
  };
  for (const Case& c : cases) {
    bgi::BgiDevice d;
    device_text_test::start(d);
    d.settextjustify(c.horiz, c.vert);
    d.outtextxy(100, 50, "HHHH");
    const Box ink = inkBox(d);
    EXPECT_EQ(ink.left, c.cells.left) << c.horiz << "," << c.vert;
    EXPECT_EQ(ink.top, c.cells.top) << c.horiz << "," << c.vert;
    EXPECT_EQ(ink.right, c.cells.right - 1) << c.horiz << "," << c.vert;    // column 7 is blank
    EXPECT_EQ(ink.bottom, c.cells.bottom - 1) << c.horiz << "," << c.vert;  // row 7 is blank
  }
}

TEST_F(DeviceText, HorizontalJustificationShiftsStrokedTextByItsWidth) {
  for (int16_t font = 1; font <= bgi::kStrokedFontCount; ++font) {
    Box boxes[3];
    int width = 0;
    for (int16_t horiz = 0; horiz < 3; ++horiz) {
      bgi::BgiDevice d;
      device_text_test::start(d);
      d.settextstyle(font, bgi::HORIZ_DIR, 2);
      d.settextjustify(horiz, bgi::TOP_TEXT);
      d.outtextxy(320, 100, "Justify");
      boxes[horiz] = inkBox(d);
      width = d.textwidth("Justify");
    }
    EXPECT_EQ(boxes[0].left - boxes[1].left, width / 2) << "font " << font;
    EXPECT_EQ(boxes[0].left - boxes[2].left, width) << "font " << font;
    EXPECT_EQ(boxes[0].top, boxes[2].top) << "font " << font;
  }
}

TEST_F(DeviceText, OuttextMovesOnlyForHorizontalLeftJustifiedText) {
  struct Case {
    int16_t font, direction, horiz;
    bool moves;
  };
  const Case cases[] = {{0, 0, 0, true},  {1, 0, 0, true},  {5, 0, 0, true}, {0, 0, 1, false},
                        {3, 0, 2, false}, {0, 1, 0, false}, {8, 1, 0, false}};
  for (const Case& c : cases) {
    device.settextstyle(c.font, c.direction, 2);
    device.settextjustify(c.horiz, bgi::TOP_TEXT);
    device.moveto(40, 60);
    device.outtext("Move");
    EXPECT_EQ(device.getx(), c.moves ? 40 + device.textwidth("Move") : 40) << c.font << "," << c.direction;
    EXPECT_EQ(device.gety(), 60);
    device.outtextxy(5, 5, "Stay");
    EXPECT_EQ(device.getx(), c.moves ? 40 + device.textwidth("Move") : 40);
  }
}

TEST_F(DeviceText, OuttextUsesTheViewportOrigin) {
  device.setviewport(200, 100, 400, 200, 1);
  device.outtext("H");
  EXPECT_EQ(inkBox(device), (Box{200, 100, 206, 106}));
}

// Vertical bitmap text: each glyph turned counter-clockwise, the first character at the bottom.
TEST_F(DeviceText, VerticalBitmapTextTurnsEachGlyphCounterClockwise) {
  bgi::BgiDevice flat;
  device_text_test::start(flat);
  flat.settextstyle(0, bgi::HORIZ_DIR, 2);
  flat.outtextxy(0, 0, "F7");
  device.settextstyle(0, bgi::VERT_DIR, 2);
  device.outtextxy(100, 50, "F7");  // cells: x 84-99, y 50-81; "F" in the lower one
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) {
      // The flat text's (x, y) lands at column 84 + y, row 81 - x.
      ASSERT_EQ(device.getpixel(84 + y, 81 - x), flat.getpixel(x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(inkCount(device), inkCount(flat));
}

TEST_F(DeviceText, VerticalStrokedTextRunsBottomToTop) {
  device.settextstyle(bgi::TRIPLEX_FONT, bgi::VERT_DIR, 4);
  device.outtextxy(300, 20, "I.");
  const Box both = inkBox(device);
  bgi::BgiDevice one;
  device_text_test::start(one);
  one.settextstyle(bgi::TRIPLEX_FONT, bgi::VERT_DIR, 4);
  one.outtextxy(300, 20 + one.textwidth("."), "I");  // the same "I", alone
  const Box i = inkBox(one);
  EXPECT_EQ(i.bottom, both.bottom);               // the first character is the lowest
  EXPECT_LT(both.top, i.top);                     // the period lies above it
  EXPECT_GT(i.right - i.left, i.bottom - i.top);  // an upright "I" lies on its side: wide, not tall
}

TEST_F(DeviceText, BitmapFontDrawsOnlyCharactersThatFitTheViewport) {
  device.setviewport(100, 100, 139, 139, 1);
  device.outtextxy(-4, 0, "HHHHHHH");  // cells at -4, 4, ... 44 (viewport-relative)
  const Box ink = inkBox(device);
  EXPECT_EQ(ink.left, 104);      // the first cell sticks out on the left: left out
  EXPECT_EQ(ink.right, 134);     // cells at 4 ... 28 fit; the one at 36 would reach 43
  device.outtextxy(0, 36, "H");  // reaches row 43, below the viewport
  EXPECT_EQ(inkBox(device), ink);
}

TEST_F(DeviceText, BitmapFontIsNotClippedToTheViewportWhenClippingIsOff) {
  device.setviewport(100, 100, 139, 139, 0);
  device.outtextxy(36, 0, "H");
  EXPECT_EQ(inkBox(device), (Box{136, 100, 142, 106}));
  device.outtextxy(636, 0, "H");  // beyond the screen's right edge: left out
  EXPECT_EQ(inkBox(device), (Box{136, 100, 142, 106}));
}

// A stroked text cut by each edge of a viewport shows, inside it, exactly the pixels of the whole
// text drawn at the same place, and none outside: thin and heavy fonts, glyphs whole and cut.
TEST_F(DeviceText, StrokedTextCutByEachViewportEdgeKeepsItsPixels) {
  for (const int16_t font : {bgi::SANS_SERIF_FONT, bgi::BOLD_FONT}) {
    bgi::BgiDevice whole;
    device_text_test::start(whole);
    whole.settextstyle(font, bgi::HORIZ_DIR, 5);
    whole.outtextxy(200, 150, "HOW");
    const Box ink = inkBox(whole);
    const int midX = (ink.left + ink.right) / 2 + 1, midY = (ink.top + ink.bottom) / 2 + 1;
    const Box viewports[] = {{midX, 0, 639, 349}, {0, 0, midX, 349}, {0, midY, 639, 349}, {0, 0, 639, midY}};
    for (const Box& v : viewports) {
      bgi::BgiDevice cut;
      device_text_test::start(cut);
      cut.settextstyle(font, bgi::HORIZ_DIR, 5);
      cut.setviewport(static_cast<int16_t>(v.left), static_cast<int16_t>(v.top), static_cast<int16_t>(v.right),
                      static_cast<int16_t>(v.bottom), 1);
      cut.outtextxy(static_cast<int16_t>(200 - v.left), static_cast<int16_t>(150 - v.top), "HOW");
      for (int y = 0; y < bgi::kScreenHeight; ++y) {
        for (int x = 0; x < bgi::kScreenWidth; ++x) {
          const bool inside = x >= v.left && x <= v.right && y >= v.top && y <= v.bottom;
          ASSERT_EQ(cut.framebuffer().at(x, y), inside ? whole.framebuffer().at(x, y) : 0)
              << "font " << font << " viewport " << v.left << "," << v.top << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(DeviceText, StrokedFontsAreClippedPerPixel) {
  device.settextstyle(bgi::SANS_SERIF_FONT, bgi::HORIZ_DIR, 6);
  device.outtextxy(100, 100, "HHH");
  const Box whole = inkBox(device);
  bgi::BgiDevice clipped;
  device_text_test::start(clipped);
  clipped.settextstyle(bgi::SANS_SERIF_FONT, bgi::HORIZ_DIR, 6);
  const int right = (whole.left + whole.right) / 2 + 3;
  clipped.setviewport(0, 0, right, 349, 1);
  clipped.outtextxy(100, 100, "HHH");
  const Box part = inkBox(clipped);
  EXPECT_EQ(part.right, right);  // part of the middle H's strokes
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    for (int x = 0; x <= right; ++x) {
      ASSERT_EQ(clipped.getpixel(x, y), device.getpixel(x, y)) << x << "," << y;
    }
  }
}

TEST_F(DeviceText, StrokedTextIgnoresWriteModeAndLineThickness) {
  device.settextstyle(bgi::GOTHIC_FONT, bgi::HORIZ_DIR, 4);
  device.outtextxy(50, 50, "Gothic");
  const int once = inkCount(device);
  bgi::BgiDevice styled;
  device_text_test::start(styled);
  styled.settextstyle(bgi::GOTHIC_FONT, bgi::HORIZ_DIR, 4);
  styled.setlinestyle(bgi::DASHED_LINE, 0, bgi::THICK_WIDTH);
  styled.setwritemode(bgi::XOR_PUT);
  styled.outtextxy(50, 50, "Gothic");
  styled.outtextxy(50, 50, "Gothic");  // copy mode: drawing twice changes nothing
  EXPECT_EQ(styled.framebuffer().pixels, device.framebuffer().pixels);
  EXPECT_GT(once, 100);
}

// Scripts fill the heavy font's letters with floodfill, so each letter must be a closed hollow
// outline.
TEST_F(DeviceText, BoldLettersAreHollowAndClosed) {
  device.settextstyle(bgi::BOLD_FONT, bgi::HORIZ_DIR, 4);
  device.outtextxy(100, 50, "I");
  const Box i = inkBox(device);
  const int midX = (i.left + i.right) / 2, midY = (i.top + i.bottom) / 2;
  ASSERT_EQ(device.getpixel(midX, midY), 0);  // hollow
  EXPECT_EQ(device.getpixel(i.left, midY), 15);
  device.setfillstyle(bgi::SOLID_FILL, 4);
  device.floodfill(midX, midY, 15);
  int filled = 0;
  for (uint8_t p : device.framebuffer().pixels) filled += p == 4;
  EXPECT_GT(filled, 50);
  EXPECT_LT(filled, (i.right - i.left + 1) * (i.bottom - i.top + 1));  // stayed inside the letter
}

TEST_F(DeviceText, TextIsDrawnInTheCurrentColourOnly) {
  device.setcolor(12);
  device.settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  device.outtextxy(0, 0, "A");
  device.settextstyle(bgi::SIMPLEX_FONT, bgi::HORIZ_DIR, 1);
  device.outtextxy(20, 0, "A");
  for (uint8_t p : device.framebuffer().pixels) ASSERT_TRUE(p == 0 || p == 12);
}

// Control characters and 127 take no room and draw nothing; every character 128-255 of the code
// page has strokes and an advance in every stroked font, the accented letters their base letter's.
TEST_F(DeviceText, StrokedFontsDrawTheWholeCodePageAboveAscii) {
  for (int16_t font = 1; font <= bgi::kStrokedFontCount; ++font) {
    device.settextstyle(font, bgi::HORIZ_DIR, 4);
    EXPECT_EQ(device.textwidth("\x01\x1F\x7F"), 0) << "font " << font;
    for (int c = 128; c <= 254; ++c) {
      const std::string one(1, static_cast<char>(c));
      device.cleardevice();
      device.outtextxy(100, 100, one);
      EXPECT_GT(inkCount(device), 0) << "font " << font << " character " << c;
      EXPECT_GT(device.textwidth(one), 0) << "font " << font << " character " << c;
    }
    EXPECT_EQ(device.textwidth("\x82"), device.textwidth("e")) << "font " << font;  // e acute
    EXPECT_EQ(device.textwidth("\xA5"), device.textwidth("N")) << "font " << font;  // N tilde
    EXPECT_EQ(device.textwidth("\xFF"), device.textwidth(" ")) << "font " << font;  // no-break space
  }
}

// An accented letter is its base letter with the accent above (a cedilla below).
TEST_F(DeviceText, AccentedLettersStandOnTheirBaseLetter) {
  struct Case {
    const char* accented;
    const char* base;
    bool above;
  };
  const Case cases[] = {{"\x82", "e", true}, {"\x8E", "A", true}, {"\xA4", "n", true}, {"\x87", "c", false}};
  device.settextstyle(bgi::SIMPLEX_FONT, bgi::HORIZ_DIR, 4);
  for (const Case& c : cases) {
    device.cleardevice();
    device.outtextxy(100, 100, c.base);
    const Box base = inkBox(device);
    device.cleardevice();
    device.outtextxy(100, 100, c.accented);
    const Box accented = inkBox(device);
    EXPECT_EQ(c.above ? accented.bottom : accented.top, c.above ? base.bottom : base.top) << c.base;
    EXPECT_TRUE(c.above ? accented.top < base.top : accented.bottom > base.bottom) << c.base;
  }
}

// The small font draws every glyph in one box: at size 7 the wide letters are no wider than "o"
// and "C" (9 pixels on the classic screens; ours one more).
TEST_F(DeviceText, SmallFontGlyphsShareOneBox) {
  device.settextstyle(bgi::SMALL_FONT, bgi::HORIZ_DIR, 7);
  for (const char* glyph : {"o", "C", "m", "W", "M", "@"}) {
    device.cleardevice();
    device.outtextxy(100, 100, glyph);
    const Box box = inkBox(device);
    EXPECT_GE(box.right - box.left + 1, 9) << glyph;
    EXPECT_LE(box.right - box.left + 1, 10) << glyph;
  }
}

}  // namespace
