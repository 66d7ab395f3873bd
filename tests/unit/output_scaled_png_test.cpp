// --png with --scale and --aspect: each picture file is the scaled screen, 4 bits a pixel like the
// plain pictures, with the frame's palette.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/png_read.h"
#include "tests/unit/viewer_temp_dir.h"
#include "viewer/output/scale/scaled_png_output.h"

namespace {

using scenova::kFrameHeight;
using scenova::kFrameWidth;

TEST(ScaledPng, EachPictureIsTheScaledScreenAtFourBits) {
  // The same place-marking pattern as the other scaling tests, colour (x + 3y) % 16.
  std::vector<uint8_t> screen(kFrameWidth * kFrameHeight);
  for (int y = 0; y < kFrameHeight; ++y)
    for (int x = 0; x < kFrameWidth; ++x) screen[y * kFrameWidth + x] = static_cast<uint8_t>((x + 3 * y) % 16);
  std::array<uint32_t, 16> rgb{};
  // Each entry differs (entry 0 is 0x000007, entry 1 is 0x0A0B13), so a palette written in the
  // wrong order or with wrong values fails the comparison.
  for (int i = 0; i < 16; ++i) rgb[i] = static_cast<uint32_t>(0x0A0B0C * i + 7);
  const scenova::FrameView frame{std::span<const uint8_t, kFrameWidth * kFrameHeight>(screen), rgb};
  testing_support::TempDir dir;
  // The three sizes are 1280 by 700, 640 by 480 and 1920 by 1440.
  for (const auto& [scale, aspect] : {std::pair{2, false}, std::pair{1, true}, std::pair{3, true}}) {
    const scenova::PictureSize size = scenova::exportSize(scale, aspect);
    const scenova::PictureWriter writer = scenova::scaledPngWriter(size);
    // Every pass writes to the same path, so each pass's checks hold only if the writer replaces
    // the previous file.
    const std::string path = dir.file("a.png");
    std::string error;
    ASSERT_TRUE(writer(path, frame, &error)) << error;
    const auto png = testing_support::decodeIndexedPng(testing_support::readFileBytes(path), &error);
    ASSERT_TRUE(png) << error;
    EXPECT_EQ(png->bitDepth, 4) << scale << aspect;
    EXPECT_EQ(png->width, size.width);
    EXPECT_EQ(png->height, size.height);
    // The indexes must equal scalePicture at the same size, so the file holds exactly the scaled
    // screen.
    EXPECT_EQ(png->indexes, scenova::scalePicture(frame.pixels, size).pixels) << scale << aspect;
    EXPECT_EQ(png->palette, std::vector<uint32_t>(rgb.begin(), rgb.end()));
  }
}

}  // namespace
