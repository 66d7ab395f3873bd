// Golden picture comparison and its diff picture.
#include "tests/support/golden.h"

#include <cstdlib>
#include <filesystem>

#include "viewer/output/png/png_io.h"

namespace testing_support {

namespace {

bgi::palettetype diffPalette() {
  bgi::palettetype p;
  p.colors = bgi::kDefaultEgaPalette;  // 0 black (same, background), 8 dark grey (same), 12 red (differs)
  return p;
}

}  // namespace

::testing::AssertionResult matchesGolden(const std::string& name, const bgi::Framebuffer& screen,
                                         const bgi::palettetype& palette) {
  const std::string golden = std::string(SCENOVA_SOURCE_DIR) + "/tests/golden/" + name + ".png";
  const char* update = std::getenv("SCENOVA_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::string error;
    if (!bgi::writePng(golden, screen, palette, &error)) return ::testing::AssertionFailure() << error;
    return ::testing::AssertionSuccess();
  }
  bgi::Framebuffer expected;
  std::string error;
  if (!bgi::readIndexedPng(golden, &expected, &error)) {
    return ::testing::AssertionFailure() << error << " (run with SCENOVA_UPDATE_GOLDEN=1 to create it)";
  }
  bgi::Framebuffer diff;
  int differing = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    for (int x = 0; x < bgi::kScreenWidth; ++x) {
      const bool same = expected.at(x, y) == screen.at(x, y);
      diff.at(x, y) = same ? (screen.at(x, y) ? 8 : 0) : 12;
      if (!same && differing++ == 0) { firstX = x; firstY = y; }
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  const std::filesystem::path dir = std::filesystem::path(SCENOVA_BINARY_DIR) / "golden-diff";
  std::filesystem::create_directories(dir);
  bgi::writePng((dir / (name + ".actual.png")).string(), screen, palette);
  bgi::writePng((dir / (name + ".diff.png")).string(), diff, diffPalette());
  return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ, the first at (" << firstX
                                       << ", " << firstY << "); see " << (dir / (name + ".diff.png")).string();
}

}  // namespace testing_support
