// Capture, paste and icons on the real device: the pixels make the round trip unchanged.
#include <gtest/gtest.h>

#include "tests/unit/buttons_fixtures.h"
#include "viewer/graphics/bgi_device.h"
#include "viewer/images/icon_file.h"
#include "viewer/images/image_commands.h"

namespace {

using buttons_test::Command;
using buttons_test::makeBlock;

// The colour of pixel (x, y) of an ImageBlock, read back from its four planes.
int blockPixel(const std::vector<uint8_t>& block, int x, int y) {
  const int width = block[0] + 256 * block[1] + 1;
  const int stride = (width + 7) / 8;
  int colour = 0;
  for (int plane = 0; plane < 4; ++plane)
    if (block[4 + (static_cast<size_t>(y) * 4 + plane) * stride + x / 8] & (0x80 >> (x % 8))) colour |= 8 >> plane;
  return colour;
}

// An "F" in several colours on a field of colour 1: no symmetry, so a flip or shift shows.
int letterF(int x, int y) {
  if (x >= 2 && x <= 4 && y >= 1 && y <= 14) return 12;
  if (y >= 1 && y <= 3 && x >= 2 && x <= 13) return 14;
  if (y >= 7 && y <= 8 && x >= 2 && x <= 9) return 10;
  return (x == 15 && y == 15) ? 9 : 1;
}

class ImagePixels : public ::testing::Test {
 protected:
  bgi::BgiDevice dev;
  scenova::ViewerContext ctx{dev};

  void SetUp() override {
    int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
    dev.initgraph(&driver, &mode, "");
  }
  void run(char letter, const std::string& arg) {
    const Command cmd(arg);
    if (letter == 'C') scenova::commandCapture(ctx, cmd.at(1, 'C'));
    if (letter == 'P') scenova::commandPaste(ctx, cmd.at(1, 'P'));
    if (letter == 'I') scenova::commandIcon(ctx, cmd.at(1, 'I'));
  }
  void paint(int x0, int y0, int w, int h, int (*colourAt)(int, int)) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        dev.putpixel(static_cast<int16_t>(x0 + x), static_cast<int16_t>(y0 + y), static_cast<int16_t>(colourAt(x, y)));
  }
  int at(int x, int y) const { return dev.framebuffer().at(x, y); }
};

TEST_F(ImagePixels, CaptureThenPasteCopiesTheRectangle) {
  paint(10, 10, 16, 16, letterF);
  run('C', "0A0A0P0P0");  // (10, 10)-(25, 25)
  ASSERT_EQ(ctx.clipboard.bytes.size(), 134u);
  EXPECT_EQ(ctx.clipboard.bytes[0] + 256 * ctx.clipboard.bytes[1], 15);
  EXPECT_EQ(ctx.clipboard.bytes[2] + 256 * ctx.clipboard.bytes[3], 15);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(blockPixel(ctx.clipboard.bytes, x, y), letterF(x, y)) << x << "," << y;
  const auto captured = ctx.clipboard.bytes;
  run('C', "0P0P0A0A0");  // the corners the other way round
  EXPECT_TRUE(std::equal(captured.begin(), captured.end() - 2, ctx.clipboard.bytes.begin()));
  run('P', "2S1E00x");  // (100, 50), copy
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(at(100 + x, 50 + y), letterF(x, y)) << x << "," << y;
  EXPECT_EQ(at(99, 50), 0);
  EXPECT_EQ(at(116, 66), 0);
}

TEST_F(ImagePixels, PasteModesAndXorTwice) {
  paint(0, 0, 16, 16, letterF);
  run('C', "00000F0F0");
  struct Case {
    const char* mode;
    int base;
    int (*expect)(int base, int c);
  };
  const Case cases[] = {
      {"00", 6, [](int, int c) { return c; }},       {"01", 6, [](int b, int c) { return b ^ c; }},
      {"02", 6, [](int b, int c) { return b | c; }}, {"03", 6, [](int b, int c) { return b & c; }},
      {"04", 6, [](int, int c) { return 15 - c; }},
  };
  for (const auto& c : cases) {
    dev.setfillstyle(bgi::SOLID_FILL, static_cast<int16_t>(c.base));
    dev.bar(200, 100, 230, 130);
    run('P', std::string("5K2S") + c.mode + "x");
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) ASSERT_EQ(at(200 + x, 100 + y), c.expect(c.base, letterF(x, y))) << c.mode;
  }
  dev.bar(200, 100, 230, 130);
  const bgi::Framebuffer before = dev.framebuffer();
  run('P', "5K2S01x");
  run('P', "5K2S01x");
  EXPECT_TRUE(dev.framebuffer().pixels == before.pixels);
}

TEST_F(ImagePixels, PasteAtTheEdges) {
  paint(0, 0, 16, 16, letterF);
  run('C', "00000F0F0");
  const bgi::Framebuffer before = dev.framebuffer();
  run('P', "HG0000x");  // x 628: the right edge would pass 639
  EXPECT_TRUE(dev.framebuffer().pixels == before.pixels);
  run('P', "HF0000x");  // x 627: its last column would be 642
  EXPECT_TRUE(dev.framebuffer().pixels == before.pixels);
  run('P', "HC0000x");  // x 624: ends at 639 exactly
  EXPECT_EQ(at(639, 15), letterF(15, 15));
  run('P', "1E9I00x");  // y 342: rows 342-349 only
  EXPECT_EQ(at(50 + 2, 342 + 1), letterF(2, 1));
  EXPECT_EQ(at(50 + 2, 349), letterF(2, 7));
}

TEST_F(ImagePixels, IconFileDrawsItsOwnPixels) {
  buttons_test::ScratchDir dir;
  ctx.iconFolder = dir.path();
  const auto block = makeBlock(19, 7, [](int x, int y) { return (x * 3 + y * 5) % 16; });
  buttons_test::writeFile(dir.path() / "ODD.ICN", block);
  run('I', "0A0B000xxodd.icn");
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 19; ++x) ASSERT_EQ(at(10 + x, 11 + y), blockPixel(block, x, y)) << x << "," << y;
  EXPECT_EQ(at(29, 11), 0);
}

// Icon files of many shapes, made here (ImageBlocks of our own): odd widths, a width of whole
// bytes, one pixel, the full screen width, and a block taller than the screen.
TEST_F(ImagePixels, IconsOfManyShapesDrawAsTheyAreStored) {
  buttons_test::ScratchDir dir;
  ctx.iconFolder = dir.path();
  const struct {
    int width, height;
  } shapes[] = {{1, 1}, {7, 3}, {8, 8}, {9, 2}, {16, 16}, {33, 5}, {100, 40}, {640, 2}, {12, 360}};
  for (const auto& shape : shapes) {
    const auto block = makeBlock(shape.width, shape.height, [](int x, int y) { return (x * 7 + y * 3) % 16; });
    buttons_test::writeFile(dir.path() / "SHAPE.ICN", block);
    dev.cleardevice();
    run('I', "000000000SHAPE.ICN");
    for (int y = 0; y < std::min(shape.height, 350); ++y)
      for (int x = 0; x < shape.width; ++x)
        ASSERT_EQ(at(x, y), blockPixel(block, x, y)) << shape.width << "x" << shape.height << " " << x << "," << y;
  }
}

}  // namespace
