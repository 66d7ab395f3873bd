// The PNG writer read back by libpng, a standard decoder: every pixel and the palette survive,
// for pictures from blank to incompressible noise; the file on disk is the picture in memory.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <vector>

#include "tests/unit/viewer_temp_dir.h"
#include "viewer/output/frame_of.h"
#include "viewer/output/png/png_io.h"

namespace {

using testing_support::TempDir;

// What libpng makes of a PNG in memory: its header and each pixel as RGB.
struct Decoded {
  bool ok = false;
  int bitDepth = 0, colorType = 0, paletteEntries = 0;
  std::vector<uint8_t> rgb;
};

Decoded decodeWithLibpng(const std::vector<uint8_t>& png) {
  Decoded out;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return out;
  image.format = PNG_FORMAT_RGB;
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  out.ok = png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr) != 0;
  out.paletteEntries = static_cast<int>(image.colormap_entries);
  // The header fields: byte 24 is the bit depth, 25 the colour type (after the signature and IHDR's length and type).
  out.bitDepth = png[24];
  out.colorType = png[25];
  return out;
}

struct PictureCase {
  const char* name;
  std::function<uint8_t(int x, int y)> colour;
};

TEST(PngWriter, LibpngReadsBackEveryPixelAndThePalette) {
  uint32_t seed = 12345;
  const PictureCase cases[] = {
      {"blank", [](int, int) { return uint8_t{0}; }},
      {"all colours", [](int x, int y) { return static_cast<uint8_t>((x * 7 + y * 3) & 15); }},
      {"odd columns", [](int x, int) { return static_cast<uint8_t>(x & 1 ? 15 : 1); }},
      {"corners", [](int x, int y) {
         return static_cast<uint8_t>((x == 0 || x == bgi::kMaxX) && (y == 0 || y == bgi::kMaxY) ? 9 : 0);
       }},
      {"noise", [&seed](int, int) {
         seed = seed * 1103515245u + 12345u;
         return static_cast<uint8_t>(seed >> 28);
       }},
  };
  bgi::palettetype palette;
  for (int i = 0; i < bgi::kMaxColors; ++i) palette.colors[i] = static_cast<int8_t>((i * 5 + 3) & 0x3F);
  for (const PictureCase& c : cases) {
    bgi::Framebuffer screen;
    for (int y = 0; y < bgi::kScreenHeight; ++y)
      for (int x = 0; x < bgi::kScreenWidth; ++x) screen.at(x, y) = c.colour(x, y);
    const std::vector<uint8_t> png = bgi::encodePng(scenova::frameOf(screen, palette));
    const Decoded d = decodeWithLibpng(png);
    ASSERT_TRUE(d.ok) << c.name;
    EXPECT_EQ(d.bitDepth, 4) << c.name;
    EXPECT_EQ(d.colorType, PNG_COLOR_TYPE_PALETTE) << c.name;
    EXPECT_EQ(d.paletteEntries, bgi::kMaxColors) << c.name;
    ASSERT_EQ(d.rgb.size(), 3u * bgi::kScreenWidth * bgi::kScreenHeight) << c.name;
    int differing = 0;
    for (int y = 0; y < bgi::kScreenHeight; ++y) {
      for (int x = 0; x < bgi::kScreenWidth; ++x) {
        const uint32_t want = bgi::egaRgb(static_cast<uint8_t>(palette.colors[screen.at(x, y)]));
        const uint8_t* got = &d.rgb[3 * (static_cast<std::size_t>(y) * bgi::kScreenWidth + x)];
        differing += (static_cast<uint32_t>(got[0]) << 16 | got[1] << 8 | got[2]) != want;
      }
    }
    EXPECT_EQ(differing, 0) << c.name;
    // Even noise stays well under the raw 112 KB: 4 bits a pixel and stored blocks at worst.
    EXPECT_LT(png.size(), 116000u) << c.name;
  }
}

TEST(PngWriter, TheFileIsThePictureInMemoryAndReadsBackAsIndices) {
  TempDir dir;
  bgi::Framebuffer screen;
  for (int y = 0; y < bgi::kScreenHeight; ++y)
    for (int x = 0; x < bgi::kScreenWidth; ++x) screen.at(x, y) = static_cast<uint8_t>((x / 3 + y) & 15);
  const bgi::palettetype palette{};
  ASSERT_TRUE(bgi::writePng(dir.file("a.png"), scenova::frameOf(screen, palette)));
  std::ifstream in(dir.file("a.png"), std::ios::binary);
  const std::vector<uint8_t> onDisk((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(onDisk, bgi::encodePng(scenova::frameOf(screen, palette)));
  bgi::Framebuffer back;
  ASSERT_TRUE(bgi::readIndexedPng(dir.file("a.png"), &back));
  EXPECT_EQ(back.pixels, screen.pixels);
}

// The program keeps one encoder for a whole run: what one picture leaves in it must not show in the next.
TEST(PngWriter, AnEncoderKeptForARunWritesEachPictureAsAFreshOneDoes) {
  bgi::Framebuffer noisy, letter;
  uint32_t seed = 99;
  for (uint8_t& p : noisy.pixels) p = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 28);
  for (int y = 100; y < 200; ++y) letter.at(300, y) = 14;  // an F: no symmetry to hide a flip
  for (int x = 300; x < 360; ++x) letter.at(x, 100) = letter.at(x - 10, 150) = 14;
  bgi::palettetype palette;
  for (int i = 0; i < bgi::kMaxColors; ++i) palette.colors[i] = static_cast<int8_t>(63 - i);
  bgi::PngEncoder kept;
  for (const bgi::Framebuffer* screen : {&noisy, &letter, &noisy}) {
    const scenova::FrameView frame = scenova::frameOf(*screen, palette);
    const std::span<const uint8_t> png = kept.encode(frame);
    EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.end()), bgi::encodePng(frame));
  }
}

TEST(PngWriter, AFileThatCannotBeCreatedIsReported) {
  TempDir dir;
  std::string error;
  EXPECT_FALSE(bgi::writePng(dir.file("missing/a.png"), scenova::frameOf(bgi::Framebuffer{}, bgi::palettetype{}), &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
