// Tests of imagesize, getimage and putimage: the block layout on an asymmetric "F", round trips,
// the five operations, placement against the screen's edges, and blocks too short for their header.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/unit/device_test_support.h"
#include "viewer/graphics/bgi_device.h"

namespace {

class DeviceImages : public ::testing::Test {
 protected:
  void SetUp() override { device_test::start(device); }

  // A 10 x 5 letter F at (x, y): stem in colour 9, arms in colour 6 (bits 4 and 2), no symmetry.
  void drawF(int16_t x, int16_t y) {
    device.setfillstyle(bgi::SOLID_FILL, 9);
    device.bar(x, y, x, y + 4);
    device.setfillstyle(bgi::SOLID_FILL, 6);
    device.bar(x + 1, y, x + 9, y);
    device.bar(x + 1, y + 2, x + 4, y + 2);
  }

  std::vector<uint8_t> grab(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    std::vector<uint8_t> block(device.imagesize(x0, y0, x1, y1));
    device.getimage(x0, y0, x1, y1, block);
    return block;
  }

  bgi::BgiDevice device;
};

struct SizeCase {
  int16_t x0, y0, x1, y1;
  uint16_t bytes;
};

TEST_F(DeviceImages, ImagesizeCountsPlanesRowsAndSpare) {
  const SizeCase cases[] = {
      {0, 0, 0, 0, 4 * 1 * 1 + 6}, {0, 0, 7, 0, 4 * 1 * 1 + 6},        {0, 0, 8, 0, 4 * 2 * 1 + 6},
      {8, 4, 0, 0, 4 * 2 * 5 + 6}, {0, 0, 639, 203, 4 * 80 * 204 + 6}, {0, 0, 639, 204, 0},
      {0, 0, 639, 349, 0},         {-5, -5, 5, 5, 4 * 2 * 11 + 6},
  };
  for (const SizeCase& c : cases) {
    EXPECT_EQ(device.imagesize(c.x0, c.y0, c.x1, c.y1), c.bytes) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
  }
}

// Header: width - 1, height - 1; each row: planes 8, 4, 2, 1, most significant bit leftmost,
// padding bits 0; the spare word is not written.
TEST_F(DeviceImages, GetimageLayout) {
  drawF(20, 30);
  std::vector<uint8_t> block(device.imagesize(20, 30, 29, 34), 0xAA);
  device.getimage(29, 34, 20, 30, block);  // corners in either order
  ASSERT_EQ(block.size(), 4u + 5 * 4 * 2 + 2);
  EXPECT_EQ((std::vector<uint8_t>(block.begin(), block.begin() + 4)), (std::vector<uint8_t>{9, 0, 4, 0}));
  const std::vector<uint8_t> rows = {
      0x80, 0x00, 0x7F, 0xC0, 0x7F, 0xC0, 0x80, 0x00,  // FFFFFFFFFF: stem 9 = 8 + 1, arm 6 = 4 + 2
      0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00,  // F
      0x80, 0x00, 0x78, 0x00, 0x78, 0x00, 0x80, 0x00,  // FFFFF
      0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00,  // F
      0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00,  // F
  };
  EXPECT_EQ((std::vector<uint8_t>(block.begin() + 4, block.end() - 2)), rows);
  EXPECT_EQ(block[block.size() - 2], 0xAA);
  EXPECT_EQ(block[block.size() - 1], 0xAA);
}

// Every colour bit of every pixel lands in its strip, however the block's groups of 8 and 16 pixels
// fall against its width and the screen's right edge (pixels past it read as 0).
TEST_F(DeviceImages, GetimageEveryBitOfWideBlocks) {
  for (int y = 0; y < 3; ++y)
    for (int x = 560; x <= bgi::kMaxX; ++x) device.putpixel(x, 100 + y, (x * 7 + y * 3) % 16);
  const int16_t cases[][2] = {{560, 575}, {561, 600}, {563, 617}, {600, 639}, {610, 650}, {625, 660}, {639, 700}};
  for (const auto& c : cases) {
    const auto block = grab(c[0], 100, c[1], 102);
    const int width = c[1] - c[0] + 1, stripBytes = (width + 7) / 8;
    for (int y = 0; y < 3; ++y) {
      const uint8_t* row = block.data() + 4 + y * 4 * stripBytes;
      for (int x = 0; x < width; ++x) {
        const int color = c[0] + x <= bgi::kMaxX ? device.getpixel(c[0] + x, 100 + y) : 0;
        for (int plane = 0; plane < 4; ++plane) {
          const int bit = (row[plane * stripBytes + x / 8] >> (7 - x % 8)) & 1;
          ASSERT_EQ(bit, (color >> (3 - plane)) & 1) << c[0] << "-" << c[1] << " x " << x << " y " << y;
        }
      }
    }
  }
}

TEST_F(DeviceImages, RoundTripElsewhere) {
  drawF(20, 30);
  const auto block = grab(18, 29, 31, 36);
  device.putimage(300, 200, block, bgi::OP_COPY);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 14; ++x) {
      ASSERT_EQ(device.getpixel(300 + x, 200 + y), device.getpixel(18 + x, 29 + y)) << x << "," << y;
    }
  }
}

struct OpCase {
  int16_t op;
  uint8_t expected;  // destination 0b1010 (10) under source 0b0110 (6)
};

TEST_F(DeviceImages, PutimageOperations) {
  const OpCase cases[] = {{bgi::OP_COPY, 6}, {bgi::OP_XOR, 12}, {bgi::OP_OR, 14}, {bgi::OP_AND, 2}, {bgi::OP_NOT, 9}};
  device.putpixel(0, 0, 6);
  const auto block = grab(0, 0, 0, 0);
  for (const OpCase& c : cases) {
    device.putpixel(100, 100, 10);
    device.putimage(100, 100, block, c.op);
    EXPECT_EQ(device.getpixel(100, 100), c.expected) << "op " << c.op;
  }
}

struct PlaceCase {
  const char* name;
  int16_t x, y;
  int drawnRows;  // of the 5-row F; 0 when nothing is drawn
};

// Nothing when the block would cross the screen's left, right or top edge; rows below the bottom
// edge are cut.
TEST_F(DeviceImages, PlacementAgainstTheScreenEdges) {
  drawF(0, 0);
  const auto block = grab(0, 0, 9, 4);
  const PlaceCase cases[] = {
      {"inside", 100, 100, 5}, {"left", -1, 100, 0},    {"right", 631, 100, 0}, {"right fits", 630, 100, 5},
      {"top", 100, -1, 0},     {"bottom", 100, 347, 3}, {"below", 100, 350, 0},
  };
  for (const PlaceCase& c : cases) {
    device.cleardevice();
    device.putimage(c.x, c.y, block, bgi::OP_COPY);
    EXPECT_EQ(device_test::countColor(device, 9), c.drawnRows) << c.name;
  }
}

// getimage and putimage work relative to the viewport; the viewport does not clip putimage.
TEST_F(DeviceImages, RelativeToTheViewportButNotClippedByIt) {
  drawF(110, 60);
  device.setviewport(100, 50, 104, 55, 1);
  const auto block = grab(10, 10, 19, 14);
  device.putimage(200, 100, block, bgi::OP_COPY);
  device.setviewport(0, 0, bgi::kMaxX, bgi::kMaxY, 1);
  EXPECT_EQ(device_test::region(device, 300, 150, 309, 152), "9666666666\n9.........\n96666.....\n");
}

TEST_F(DeviceImages, BlocksShorterThanTheirHeaderDrawNothing) {
  drawF(0, 0);
  const auto whole = grab(0, 0, 9, 4);
  device.cleardevice();
  const std::vector<std::vector<uint8_t>> refused = {
      {},
      {9, 0, 4},
      std::vector<uint8_t>(whole.begin(), whole.begin() + 4),
      std::vector<uint8_t>(whole.begin(), whole.end() - 3),  // one pixel byte short (the spare is not needed)
      {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0},
  };
  for (const auto& block : refused) {
    device.putimage(10, 10, block, bgi::OP_COPY);
    EXPECT_TRUE(device_test::litPixels(device).empty()) << block.size() << " bytes";
  }
  device.putimage(10, 10, std::span<const uint8_t>(whole).first(whole.size() - 2), bgi::OP_COPY);
  EXPECT_EQ(device_test::countColor(device, 9), 5);
}

// The block getimage took last is put from the pixels it kept: the same pixels as a block met
// afresh (device b forgets it by taking another), for each operation and a width cutting the groups
// of eight either way, at the screen's right end and with rows cut at its bottom; and a kept block
// changed since is put as it now reads.
TEST(DeviceImagesKept, PutTheSameAsABlockMetAfresh) {
  const int16_t ops[] = {bgi::OP_COPY, bgi::OP_XOR, bgi::OP_OR, bgi::OP_AND, bgi::OP_NOT, 7};
  for (const int16_t width : {1, 8, 13, 40}) {
    for (const int16_t op : ops) {
      bgi::BgiDevice a, b;
      for (bgi::BgiDevice* d : {&a, &b}) {
        device_test::start(*d);
        for (int y = 0; y < 12; ++y)
          for (int x = 0; x < 60; ++x) d->putpixel(x, y, (x * 5 + y * 3 + x * y) % 16);
      }
      std::vector<uint8_t> block(a.imagesize(0, 0, width - 1, 5));
      a.getimage(0, 0, width - 1, 5, block);
      b.getimage(0, 0, width - 1, 5, block);
      std::vector<uint8_t> other(b.imagesize(0, 0, 3, 3));
      b.getimage(0, 0, 3, 3, other);
      a.putimage(3, 4, block, op);
      b.putimage(3, 4, block, op);
      a.putimage(static_cast<int16_t>(bgi::kScreenWidth - width), 346, block, op);
      b.putimage(static_cast<int16_t>(bgi::kScreenWidth - width), 346, block, op);
      block[5] ^= 0x5A;
      a.putimage(20, 2, block, op);
      b.putimage(20, 2, block, op);
      ASSERT_EQ(a.framebuffer().pixels, b.framebuffer().pixels) << "width " << width << " op " << op;
    }
  }
}

TEST_F(DeviceImages, GetimageNeverWritesPastTheBlock) {
  std::vector<uint8_t> small(10, 0x55);
  device.getimage(0, 0, 9, 4, std::span<uint8_t>(small).first(6));
  EXPECT_EQ(small, std::vector<uint8_t>(10, 0x55));
}

}  // namespace
