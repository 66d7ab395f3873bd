// The fast forms of the device's inner loops against the plain loops they stand for: the pattern
// rows' word fill, the conversions between pixels and image-block plane bytes, and the bitmap
// font's cells painted a row a word, and the flood fill's runs taken off its work list.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "viewer/graphics/bitmap_cell.h"
#include "viewer/graphics/byte_fill.h"
#include "viewer/graphics/flood_fill_memory.h"
#include "viewer/graphics/fonts/font_data.h"
#include "viewer/graphics/pixel_word.h"

namespace {

// Lengths 0, 1, odd, either side of a step of 64, and a whole screen row, from starts that are not
// aligned; the guard bytes around the stretch stay as they were.
TEST(GraphicsTricks, FillWordWritesWhatThePlainLoopWrites) {
  const uint64_t words[] = {0, 0x0101010101010101ull, 0x0F000F000F000F00ull, 0x0102030405060708ull};
  for (const std::size_t length : {0, 1, 7, 8, 9, 63, 64, 65, 127, 128, 129, 640}) {
    for (const std::size_t start : {0, 1, 3, 8}) {
      for (const uint64_t word : words) {
        std::vector<uint8_t> fast(length + start + 16, 0xAA), plain(fast);
        bgi::fillWord(fast.data() + start, length, word);
        bgi::fillWordPlain(plain.data() + start, length, word);
        ASSERT_EQ(fast, plain) << "length " << length << " start " << start << " word " << word;
        for (std::size_t i = 0; i < start; ++i) ASSERT_EQ(fast[i], 0xAA);
        for (std::size_t i = start + length; i < fast.size(); ++i) ASSERT_EQ(fast[i], 0xAA);
      }
    }
  }
}

// Eight pixels whose colour bit `bit` follows the byte b (most significant bit leftmost), the other
// bits and the unused high ones taken from noise.
uint64_t pixelsWithPlane(uint8_t b, int bit, uint64_t noise) {
  uint64_t word = noise & ~(bgi::kLowBits << bit);
  for (int i = 0; i < 8; ++i) word |= static_cast<uint64_t>((b >> (7 - i)) & 1) << (8 * i + bit);
  return word;
}

TEST(GraphicsTricks, PlaneByteIsThePlainLoopsForEveryByteAndColourBit) {
  std::mt19937_64 random(25);
  for (int bit = 0; bit < 4; ++bit) {
    for (int b = 0; b < 256; ++b) {
      for (const uint64_t noise : {uint64_t{0}, ~uint64_t{0}, bgi::kLowNibbles, random()}) {
        const uint64_t pixels = pixelsWithPlane(static_cast<uint8_t>(b), bit, noise);
        ASSERT_EQ(bgi::planeByte(pixels, bit), bgi::planeBytePlain(pixels, bit)) << "bit " << bit << " byte " << b;
        ASSERT_EQ(bgi::planeBytePlain(pixels, bit), b);
      }
    }
  }
}

TEST(GraphicsTricks, PlanesToPixelsIsThePlainLoopsForEveryByteOfEachPlane) {
  std::mt19937 random(25);
  for (int plane = 0; plane < 4; ++plane) {
    for (int b = 0; b < 256; ++b) {
      std::array<uint8_t, 4> planes{};
      for (auto& p : planes) p = static_cast<uint8_t>(random());
      planes[plane] = static_cast<uint8_t>(b);
      ASSERT_EQ(bgi::planesToPixels(planes[0], planes[1], planes[2], planes[3]),
                bgi::planesToPixelsPlain(planes[0], planes[1], planes[2], planes[3]))
          << "plane " << plane << " byte " << b;
    }
  }
  EXPECT_EQ(bgi::planesToPixelsPlain(0x80, 0, 0, 0x01), 0x0100000000000008ull);  // leftmost pixel low
}

// Every glyph of the 8 x 8 font over a screen of noise, at the screen's left and right ends, its top
// and bottom, and columns off the groups of eight, in colour 0, a middle colour and 15.
TEST(GraphicsTricks, BitmapCellRowsPaintWhatThePlainDotsPaint) {
  std::mt19937 random(25);
  auto noise = std::make_unique<bgi::Framebuffer>();
  for (auto& p : noise->pixels) p = static_cast<uint8_t>(random() % 16);
  auto fast = std::make_unique<bgi::Framebuffer>(), plain = std::make_unique<bgi::Framebuffer>();
  const int lefts[] = {0, 1, 7, 300, bgi::kScreenWidth - 8}, tops[] = {0, 5, bgi::kScreenHeight - 8};
  const uint8_t colors[] = {0, 9, 15};
  for (int c = 0; c < 256; ++c) {
    const int left = lefts[c % 5], top = tops[c % 3];
    const uint8_t color = colors[(c / 5) % 3];
    const auto& glyph = bgi::fontdata::kBitmap8x8[static_cast<std::size_t>(c)];
    *fast = *noise;
    *plain = *noise;
    bgi::paintBitmapCellRows(*fast, left, top, glyph, color);
    bgi::paintBitmapCellPlain(*plain, left, top, glyph, 1, false, color);
    ASSERT_EQ(fast->pixels, plain->pixels) << "glyph " << c << " at " << left << "," << top;
  }
}

// Runs of one pixel, a whole row, at the screen's corners, from either side and relisted, taken
// off the list one by one: every field as pushed, in the same order, down to an empty list.
TEST(GraphicsTricks, TakeRunGivesWhatThePlainCopyGives) {
  const std::vector<bgi::FillRun> pushed = {{0, 0, 0, 0, 0, -1},
                                            {349, 0, 639, -1, 5, 600},
                                            {175, 320, 320, 1, 0, 639},
                                            {1, 638, 639, 2, -1, -1},
                                            {348, 1, 637, -1, 2, 3}};
  std::vector<bgi::FillRun> fast = pushed, plain = pushed;
  while (!plain.empty()) {
    const bgi::FillRun a = bgi::takeRun(fast), b = bgi::takeRunPlain(plain);
    ASSERT_EQ(std::tie(a.y, a.left, a.right, a.parentDir, a.parentLeft, a.parentRight),
              std::tie(b.y, b.left, b.right, b.parentDir, b.parentLeft, b.parentRight));
    ASSERT_EQ(fast.size(), plain.size());
  }
}

#if defined(__SSE2__)
// Sixteen pixels to two strip bytes a plane, for strips of 2 (a block 16 wide), 3 and 80 bytes.
TEST(GraphicsTricks, SixteenPixelsToPlaneBytesAsThePlainLoops) {
  std::mt19937 random(25);
  for (const int stripBytes : {2, 3, 80}) {
    for (int round = 0; round < 500; ++round) {
      std::array<uint8_t, 16> pixels{};
      for (auto& p : pixels) p = static_cast<uint8_t>(round < 16 ? (round == 0 ? 0 : 15) : random() % 16);
      if (round > 0 && round < 16) pixels[static_cast<std::size_t>(round)] = 0;  // one dark pixel at each place
      std::vector<uint8_t> fast(static_cast<std::size_t>(4 * stripBytes), 0xAA), plain(fast);
      bgi::planeBytes16(pixels.data(), fast.data(), stripBytes);
      bgi::planeBytes16Plain(pixels.data(), plain.data(), stripBytes);
      ASSERT_EQ(fast, plain) << "strip bytes " << stripBytes << " round " << round;
    }
  }
}
#endif

}  // namespace
