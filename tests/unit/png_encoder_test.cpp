// The PNG encoder read back by libpng, a standard decoder: every index and the palette survive, for
// the screen and scaled pictures from blank to incompressible noise; the file and memory adapters
// give the same bytes; a file that cannot be written is reported.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/png_read.h"
#include "tests/unit/viewer_temp_dir.h"
#include "viewer/graphics/bgi_types.h"
#include "viewer/graphics/framebuffer.h"
#include "viewer/output/frame.h"
#include "viewer/output/png/png_adapters.h"
#include "viewer/output/png/png_encoder.h"

namespace {

using testing_support::TempDir;

// A picture the test owns, lent to the encoder as a PaletteImage.
struct Picture {
  int width = 0, height = 0;
  // One index byte per pixel, row by row: pixel (x, y) sits at y * width + x, which is how
  // pictureOf fills it and how the decoded indexes are compared.
  std::vector<uint8_t> pixels;
  std::array<uint32_t, 16> rgb{};
  scenova::PaletteImage image() const { return {width, height, pixels, rgb}; }
};

// Each of the 16 default palette entries is masked to its low six bits, the range of an EGA colour
// number, before egaRgb turns it into RGB.
std::array<uint32_t, 16> egaColours() {
  std::array<uint32_t, 16> rgb{};
  for (int i = 0; i < 16; ++i) rgb[i] = bgi::egaRgb(static_cast<uint8_t>(bgi::kDefaultEgaPalette[i] & 0x3F));
  return rgb;
}

// Calls colour once per pixel, top row first and left to right. The noise lambda depends on this
// order because it advances a shared seed on every call.
Picture pictureOf(int width, int height, const std::function<uint8_t(int x, int y)>& colour,
                  std::array<uint32_t, 16> rgb = egaColours()) {
  // The size is widened to size_t before the multiply, so width * height is never computed in int.
  Picture p{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height), rgb};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.pixels[static_cast<std::size_t>(y) * width + x] = colour(x, y);
  return p;
}

// The corners of an F: no symmetry to hide a flip or a shift, at any size.
uint8_t letterF(int x, int y, int width, int height) {
  // The stem is 3 pixels wide from width / 4, and runs from height / 4 up to but not including 3 *
  // height / 4. The bars run at height / 4 and height / 2, from width / 4 up to 3 * width / 4. For
  // 101 by 76 that is a stem at x 25 to 27 and y 19 to 56, and bars at y 19 and 38 over x 25 to
  // 74.
  const bool stem = x >= width / 4 && x < width / 4 + 3 && y >= height / 4 && y < 3 * height / 4;
  const bool bars = (y == height / 4 || y == height / 2) && x >= width / 4 && x < 3 * width / 4;
  return stem || bars ? 14 : 1;
}

// The name is streamed with every failed expectation, so a failure names its picture.
struct PictureCase {
  const char* name;
  Picture picture;
};

// The seed is local, so every call rebuilds the same pictures. A braced list is evaluated left to
// right, so the "4:3, noise" picture always continues the sequence where the screen noise left it.
std::vector<PictureCase> pictureCases() {
  uint32_t seed = 12345;
  std::array<uint32_t, 16> changed{};
  // Entry i is (i * 5 + 3) copies of 0x010203, and no channel carries into the next. Entry 0 is
  // 0x030609 and entry 15 is 0x4E9CEA, so all 16 differ from each other and from the EGA colours.
  for (int i = 0; i < 16; ++i) changed[i] = static_cast<uint32_t>(0x010203 * (i * 5 + 3));
  // Unsigned wraparound keeps the sequence defined, and the top four bits of the seed give an
  // index from 0 to 15.
  const auto noise = [&seed](int, int) { return static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 28); };
  // Every index from 0 to 15 appears. For example, (1, 1) gives 10.
  const auto allColours = [](int x, int y) { return static_cast<uint8_t>((x * 7 + y * 3) & 15); };
  const auto stripes = [](int x, int) { return static_cast<uint8_t>(x & 15); };
  // At 4 bits, each packed row holds two pixels per byte. The odd widths 101, 33 and 1 leave the
  // last byte of each row half used.
  return {
      {"screen, all 16 colours", pictureOf(640, 350, allColours)},
      {"screen, one colour", pictureOf(640, 350, [](int, int) { return uint8_t{9}; })},
      {"screen, blank", pictureOf(640, 350, [](int, int) { return uint8_t{0}; })},
      {"screen, palette changed", pictureOf(640, 350, stripes, changed)},
      {"screen, noise", pictureOf(640, 350, noise)},
      {"scaled 2, the letter", pictureOf(1280, 700, [](int x, int y) { return letterF(x, y, 1280, 700); })},
      {"4:3, noise", pictureOf(640, 480, noise, changed)},
      {"odd width, the letter", pictureOf(101, 76, [](int x, int y) { return letterF(x, y, 101, 76); })},
      {"one pixel", pictureOf(1, 1, [](int, int) { return uint8_t{15}; })},
      {"33 wide, all colours", pictureOf(33, 5, [](int x, int y) { return static_cast<uint8_t>((x + y) & 15); })},
  };
}

TEST(PngEncoder, LibpngReadsBackEveryIndexAndThePalette) {
  scenova::PngEncoder encoder;
  for (const PictureCase& c : pictureCases()) {
    std::string error;
    const std::vector<uint8_t> png = scenova::encodePngToMemory(encoder, c.picture.image(), &error);
    ASSERT_FALSE(png.empty()) << c.name << ": " << error;
    const auto decoded = testing_support::decodeIndexedPng(png, &error);
    ASSERT_TRUE(decoded) << c.name << ": " << error;
    EXPECT_EQ(decoded->bitDepth, 4) << c.name;
    EXPECT_EQ(decoded->width, c.picture.width) << c.name;
    EXPECT_EQ(decoded->height, c.picture.height) << c.name;
    EXPECT_EQ(decoded->indexes, c.picture.pixels) << c.name;
    // All 16 entries must come back, even for the blank picture that uses only index 0.
    EXPECT_EQ(decoded->palette, std::vector<uint32_t>(c.picture.rgb.begin(), c.picture.rgb.end())) << c.name;
    // Even noise stays under its raw size at 4 bits a pixel: stored blocks at worst.
    EXPECT_LT(png.size(), c.picture.pixels.size() / 2 + c.picture.height + 200) << c.name;
  }
}

// Every case overwrites the same a.png, and later pictures are often smaller than earlier ones.
// The whole-file comparison therefore also fails if a shorter file keeps the tail of a longer one.
TEST(PngEncoder, TheFileHoldsTheBytesMadeInMemory) {
  TempDir dir;
  scenova::PngEncoder encoder;
  for (const PictureCase& c : pictureCases()) {
    std::string error;
    ASSERT_TRUE(scenova::writePngFile(encoder, dir.file("a.png"), c.picture.image(), &error))
        << c.name << ": " << error;
    EXPECT_EQ(testing_support::readFileBytes(dir.file("a.png")), scenova::encodePngToMemory(encoder, c.picture.image()))
        << c.name;
  }
}

// The program keeps one encoder for a whole run, its buffers grown for the largest picture so far:
// what one picture leaves in it must not show in the next, smaller or larger.
TEST(PngEncoder, AnEncoderKeptForARunWritesEachPictureAsAFreshOneDoes) {
  // Built once, so both encoders in both passes see the same pictures, noise included.
  const std::vector<PictureCase> cases = pictureCases();
  scenova::PngEncoder kept;
  // The second pass starts at a 640 by 350 picture right after the 33 by 5 one, with the kept
  // encoder already grown by the 1280 by 700 case.
  for (int pass = 0; pass < 2; ++pass) {
    for (const PictureCase& c : cases) {
      scenova::PngEncoder fresh;
      EXPECT_EQ(scenova::encodePngToMemory(kept, c.picture.image()),
                scenova::encodePngToMemory(fresh, c.picture.image()))
          << c.name << ", pass " << pass;
    }
  }
}

TEST(PngEncoder, TheWriteCallbackGetsTheWholeFileAndItsRefusalIsReported) {
  struct Seen {
    int calls = 0;
    std::vector<uint8_t> bytes;
  } seen;
  // The context is the pointer given to encode, here &seen. Returning false refuses the write, and
  // the error text set here is what encode reports.
  const auto refuse = [](void* context, std::span<const uint8_t> bytes, std::string* error) {
    auto& s = *static_cast<Seen*>(context);
    ++s.calls;
    s.bytes.assign(bytes.begin(), bytes.end());
    *error = "refused";
    return false;
  };
  const Picture picture = pictureCases()[0].picture;
  scenova::PngEncoder encoder;
  std::string error;
  EXPECT_FALSE(encoder.encode(picture.image(), refuse, &seen, &error));
  EXPECT_EQ(error, "refused");
  // A single call means the whole file arrives in one span, not in pieces.
  EXPECT_EQ(seen.calls, 1);
  // The refused bytes match what the memory adapter makes, so a refusal does not change what was
  // produced.
  EXPECT_EQ(seen.bytes, scenova::encodePngToMemory(encoder, picture.image()));
}

// The reasons are the system's error texts. /dev/full opens but refuses writes, and a directory
// cannot be opened for writing. The last case asks for 640 by 351 = 224,640 pixels from a picture
// holding only 640 by 350 = 224,000.
TEST(PngEncoder, WhatCannotBeWrittenIsReported) {
  TempDir dir;
  const Picture screen = pictureCases()[0].picture;
  const struct {
    const char* name;
    std::string path;
    scenova::PaletteImage image;
    const char* reason;
  } cases[] = {
      {"full device", "/dev/full", screen.image(), "No space left on device"},
      {"missing folder", dir.file("missing/a.png"), screen.image(), "No such file or directory"},
      {"a folder", dir.dir(), screen.image(), "Is a directory"},
      {"no pixels", dir.file("empty.png"), {0, 0, {}, {}}, "not a picture"},
      {"too few pixels", dir.file("short.png"), {640, 351, screen.pixels, {}}, "not a picture"},
  };
  scenova::PngEncoder encoder;
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(scenova::writePngFile(encoder, c.path, c.image, &error)) << c.name;
    EXPECT_EQ(error, c.reason) << c.name;
  }
  EXPECT_FALSE(dir.exists("empty.png"));  // nothing is created for a picture that cannot be made
  std::string error;
  // cases[3] is the zero-sized picture. The memory adapter returns nothing and gives the same
  // reason.
  EXPECT_TRUE(scenova::encodePngToMemory(encoder, cases[3].image, &error).empty());
  EXPECT_EQ(error, "not a picture");
}

TEST(PngEncoder, TheScreenOfAFrameIsItsPixelsAndColours) {
  const Picture screen = pictureCases()[3].picture;
  // The "palette changed" case is 640 by 350, so its pixels fill the fixed-size span.
  const scenova::FrameView frame{std::span<const uint8_t, scenova::kFrameWidth * scenova::kFrameHeight>(screen.pixels),
                                 screen.rgb};
  const scenova::PaletteImage image = scenova::paletteImageOf(frame);
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 350);
  // Equal data pointers show the image refers to the frame's own pixels rather than holding a
  // copy.
  EXPECT_EQ(image.pixels.data(), screen.pixels.data());
  EXPECT_EQ(image.rgb, screen.rgb);
}

}  // namespace
