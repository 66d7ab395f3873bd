// The example scripts read and drawn through the real device, each compared with its golden picture.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/golden.h"
#include "viewer/core/dos_text_filter.h"
#include "viewer/core/file_source.h"
#include "viewer/render/render.h"

namespace {

class Example : public ::testing::TestWithParam<std::string> {};

// The screen as the viewer leaves it before the status line: the file read as DOS text and drawn
// in a session started as the program starts one.
TEST_P(Example, MatchesItsGoldenPicture) {
  const std::string path = std::string(SCENOVA_SOURCE_DIR) + "/examples/" + GetParam() + ".RIP";
  scenova::FileSource file;
  ASSERT_TRUE(file.open(path)) << path;
  scenova::DosTextFilter text(file);
  scenova::Renderer renderer({.iconFolder = std::string(SCENOVA_SOURCE_DIR) + "/examples"});
  renderer.renderText(text, nullptr);
  EXPECT_TRUE(testing_support::matchesGolden("examples_" + GetParam(), renderer.device().framebuffer(),
                                             renderer.device().state().palette));
}

INSTANTIATE_TEST_SUITE_P(Level0, Example,
                         ::testing::Values("01_LINES", "02_SHAPES", "03_POLYGONS", "04_TEXT", "05_CURVES", "06_PALETTE",
                                           "07_VIEWPORT"),
                         [](const auto& info) { return info.param; });

}  // namespace
