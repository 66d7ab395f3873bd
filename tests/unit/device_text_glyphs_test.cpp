// The bitmap font's characters: the PC character set (CP437), with its block, line and
// picture characters, each dot scaled to a square of the character size.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/unit/device_text_support.h"

namespace {

using device_text_test::inkCount;

// The 8 x 8 dots of one character drawn at size 1, as rows from the top, bit 7 leftmost.
std::array<uint8_t, 8> drawnRows(unsigned char c) {
  bgi::BgiDevice device;
  device_text_test::start(device);
  device.outtextxy(16, 16, std::string(1, static_cast<char>(c)));
  std::array<uint8_t, 8> rows{};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (device.getpixel(16 + x, 16 + y) != 0) rows[y] |= static_cast<uint8_t>(0x80 >> x);
    }
  }
  EXPECT_EQ(inkCount(device),
            [&] {
              int n = 0;
              for (uint8_t r : rows) n += __builtin_popcount(r);
              return n;
            }())
      << "character " << int{c} << " drew outside its cell";
  return rows;
}

TEST(DeviceTextGlyphs, BlockAndLineCharactersFillTheirParts) {
  struct Case {
    unsigned char c;
    std::array<uint8_t, 8> rows;
  };
  const Case cases[] = {
      {0xDB, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},  // full block
      {0xDF, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},              // upper half
      {0xDC, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},              // lower half
      {0xDD, {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0}},  // left half
      {0xDE, {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F}},  // right half
      {0x00, {0, 0, 0, 0, 0, 0, 0, 0}},
      {0x20, {0, 0, 0, 0, 0, 0, 0, 0}},
      {0xFF, {0, 0, 0, 0, 0, 0, 0, 0}},  // no-break space
  };
  for (const Case& c : cases) EXPECT_EQ(drawnRows(c.c), c.rows) << "character " << int{c.c};
}

TEST(DeviceTextGlyphs, BoxDrawingLinesRunAcrossTheWholeCell) {
  const auto horizontal = drawnRows(0xC4);  // ─: one full row, nothing else
  int fullRows = 0, dots = 0;
  for (uint8_t r : horizontal) {
    fullRows += r == 0xFF;
    dots += __builtin_popcount(r);
  }
  EXPECT_EQ(fullRows, 1);
  EXPECT_EQ(dots, 8);

  const auto vertical = drawnRows(0xB3);  // │: the same column set in every row
  EXPECT_NE(vertical[0], 0);
  for (uint8_t r : vertical) EXPECT_EQ(r, vertical[0]);

  const auto cross = drawnRows(0xC5);  // ┼: the ─ row and the │ column together
  for (int y = 0; y < 8; ++y) EXPECT_EQ(cross[y], horizontal[y] | vertical[y]) << y;

  const auto corner = drawnRows(0xDA);  // ┌: the right part of the row, the lower part of the column
  EXPECT_EQ(corner[7] & vertical[7], vertical[7]);
  EXPECT_EQ(corner[0], 0);
}

TEST(DeviceTextGlyphs, EveryPictureAndForeignCharacterHasDots) {
  // 1-31 and 127-254 are shapes on the PC; these include the ones the console font lacks
  // (16, 17, 127, 158, 169, 236, 239, 240).
  for (int c = 1; c < 255; ++c) {
    if (c == 32) continue;
    const auto rows = drawnRows(static_cast<unsigned char>(c));
    EXPECT_NE(rows, (std::array<uint8_t, 8>{})) << "character " << c << " is blank";
  }
}

TEST(DeviceTextGlyphs, LettersAreTheFamiliarOnes) {
  // The letter F, which no flip leaves unchanged: a stem through rows 0-6 in the left half, a
  // long top bar reaching right, and no bar at the bottom.
  const auto f = drawnRows('F');
  int stem = 0xF0;
  for (int y = 0; y < 7; ++y) stem &= f[y];
  EXPECT_NE(stem, 0);
  EXPECT_GE(__builtin_popcount(f[0]), 6);
  EXPECT_NE(f[0] & 0x03, 0);
  EXPECT_EQ(f[6] & 0x0F, 0);
  EXPECT_NE(drawnRows(0x81), drawnRows('u'));  // ü has its dots
}

// Letters as the classic screens show them, the majority of their sightings across the corpus pixel
// for pixel (the font tools' console.txt): narrower and plainer than the console fonts' in many.
TEST(DeviceTextGlyphs, LettersMatchTheClassicScreens) {
  struct Case {
    char c;
    std::array<uint8_t, 8> rows;
  };
  const Case cases[] = {
      {'a', {0x00, 0x00, 0x7C, 0x06, 0x7E, 0xC6, 0x7E, 0x00}}, {'n', {0x00, 0x00, 0xFC, 0xC6, 0xC6, 0xC6, 0xC6, 0x00}},
      {'h', {0xC0, 0xC0, 0xFC, 0xC6, 0xC6, 0xC6, 0xC6, 0x00}}, {'u', {0x00, 0x00, 0xC6, 0xC6, 0xC6, 0xC6, 0x7E, 0x00}},
      {'K', {0xC6, 0xCC, 0xD8, 0xF0, 0xD8, 0xCC, 0xC6, 0x00}}, {'o', {0x00, 0x00, 0x7C, 0xC6, 0xC6, 0xC6, 0x7C, 0x00}},
      {'i', {0x18, 0x00, 0x38, 0x18, 0x18, 0x18, 0x3C, 0x00}}, {'4', {0x1C, 0x3C, 0x6C, 0xCC, 0xFE, 0x0C, 0x1E, 0x00}},
      {'A', {0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0x00}},  // no console font draws these
      {'R', {0xFC, 0xC6, 0xC6, 0xFC, 0xC6, 0xC6, 0xC6, 0x00}}, {'e', {0x00, 0x00, 0x7C, 0xC6, 0xFE, 0xC0, 0x7E, 0x00}},
      {'s', {0x00, 0x00, 0x7C, 0xC0, 0x7C, 0x06, 0xFC, 0x00}}, {'t', {0x30, 0x30, 0x7C, 0x30, 0x30, 0x30, 0x1C, 0x00}},
  };
  for (const Case& c : cases) EXPECT_EQ(drawnRows(static_cast<unsigned char>(c.c)), c.rows) << "character " << c.c;
}
TEST(DeviceTextGlyphs, SizeScalesEachDotToASquare) {
  for (int16_t size : {1, 2, 5, 10}) {
    bgi::BgiDevice one, scaled;
    device_text_test::start(one);
    device_text_test::start(scaled);
    one.outtextxy(0, 0, "Rg\x9E");
    scaled.settextstyle(0, bgi::HORIZ_DIR, size);
    scaled.outtextxy(0, 0, "Rg\x9E");
    for (int y = 0; y < 8 * size; ++y) {
      for (int x = 0; x < 24 * size; ++x) {
        ASSERT_EQ(scaled.getpixel(x, y), one.getpixel(x / size, y / size)) << size << ": " << x << "," << y;
      }
    }
  }
}

}  // namespace
