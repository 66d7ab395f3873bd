// The example scripts read and drawn through the real device, each compared with its golden picture.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/golden.h"
#include "viewer/script/byte_source.h"
#include "viewer/script/dispatch.h"
#include "viewer/script/file_reset.h"
#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/fonts/builtin_fonts.h"
#include "viewer/script/script_reader.h"

namespace {

class DispatchSink final : public scenova::CommandSink {
 public:
  explicit DispatchSink(scenova::ViewerContext& ctx) : ctx_(ctx) {}
  void command(const scenova::ScriptCommand& cmd) override { scenova::dispatchCommand(ctx_, cmd); }

 private:
  scenova::ViewerContext& ctx_;
};

class Example : public ::testing::TestWithParam<std::string> {};

// The screen as the viewer leaves it before the status line: fonts registered, the per-file reset,
// then the whole script. The example files end their lines with LF, so no DOS text step is needed.
TEST_P(Example, MatchesItsGoldenPicture) {
  const std::string path = std::string(SCENOVA_SOURCE_DIR) + "/examples/" + GetParam() + ".RIP";
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << path;
  const std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

  bgi::BgiDevice device;
  bgi::registerBuiltinFonts(device);
  int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
  device.initgraph(&driver, &mode, "");
  bgi::palettetype startPalette;
  device.getpalette(&startPalette);
  scenova::ViewerContext ctx(device);
  scenova::resetForFile(ctx, startPalette);

  scenova::ArgumentBuffer arguments{};
  scenova::MemorySource source(script);
  DispatchSink sink(ctx);
  scenova::readScript(source, arguments, sink);

  bgi::palettetype palette;
  device.getpalette(&palette);
  EXPECT_TRUE(testing_support::matchesGolden("examples_" + GetParam(), device.framebuffer(), palette));
}

INSTANTIATE_TEST_SUITE_P(Level0, Example,
                         ::testing::Values("01_LINES", "02_SHAPES", "03_POLYGONS", "04_TEXT", "05_CURVES",
                                           "06_PALETTE", "07_VIEWPORT"),
                         [](const auto& info) { return info.param; });

}  // namespace
