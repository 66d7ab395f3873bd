// The golden-picture check sees what users see: the colours each index shows, not the indices alone.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/golden.h"
#include "viewer/core/dos_text_filter.h"
#include "viewer/core/file_source.h"
#include "viewer/render/render.h"

namespace {

// A device that kept only 5 bits of a palette entry draws the same indices; the check must fail.
TEST(GoldenPictures, APaletteEntryWithABitLostFails) {
  scenova::FileSource file;
  ASSERT_TRUE(file.open(std::string(SCENOVA_SOURCE_DIR) + "/examples/06_PALETTE.RIP"));
  scenova::DosTextFilter text(file);
  scenova::Renderer renderer({.iconFolder = std::string(SCENOVA_SOURCE_DIR) + "/examples"});
  renderer.renderText(text, nullptr);
  const bgi::Framebuffer& screen = renderer.device().framebuffer();
  const bgi::palettetype palette = renderer.device().state().palette;
  ASSERT_TRUE(testing_support::matchesGolden("examples_06_PALETTE", screen, palette));
  int checked = 0;
  for (int i = 0; i < 16; ++i) {
    bgi::palettetype fiveBits = palette;
    fiveBits.colors[i] = static_cast<int8_t>(fiveBits.colors[i] & 0x1F);
    if (fiveBits.colors[i] == palette.colors[i]) continue;
    EXPECT_FALSE(testing_support::matchesGolden("examples_06_PALETTE", screen, fiveBits)) << "entry " << i;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
