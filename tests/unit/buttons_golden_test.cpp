// Buttons of every frame, body and highlight on the real device, held to a golden picture.
// The labels are left empty, so the picture depends on lines, fills and image blocks only.
#include <gtest/gtest.h>

#include "tests/support/golden.h"
#include "tests/unit/buttons_fixtures.h"
#include "viewer/buttons/button_commands.h"
#include "viewer/graphics/bgi_device.h"

namespace {

using buttons_test::Command;

TEST(ButtonsGolden, FramesBodiesAndHighlights) {
  buttons_test::ScratchDir dir;
  // An icon with no symmetry (an "L" with a dot) and its highlight twin.
  const auto shape = [](int x, int y, int ink) {
    if ((x < 4 && y < 18) || (y >= 14 && y < 18 && x < 20)) return ink;
    return x == 17 && y == 3 ? 12 : 3;
  };
  buttons_test::writeFile(dir.path() / "GLYPH.ICN",
                          buttons_test::makeBlock(22, 20, [&](int x, int y) { return shape(x, y, 14); }));
  buttons_test::writeFile(dir.path() / "GLYPH.HIC",
                          buttons_test::makeBlock(22, 20, [&](int x, int y) { return shape(x, y, 4); }));
  bgi::BgiDevice dev;
  int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
  dev.initgraph(&driver, &mode, "");
  scenova::ViewerContext ctx{dev, dir.path()};
  dev.setfillstyle(bgi::SOLID_FILL, 1);
  dev.bar(0, 0, 639, 349);
  struct Step {
    char letter;
    const char* arg;
  };
  // Colours: surface 5, bright 15, dark 8, corner 7; the flags are the LongMegaNum at 6.
  const Step steps[] = {
      {'B', "0000020074000F000F080500000B07xxxxxx"},  // plain
      {'U', "0A0A2T0T0000"},
      {'B', "000002007C000F000F080500000B07xxxxxx"},  // plain chisel
      {'U', "0A1A2T1T0000"},
      {'B', "00000200M0030F000F080500000B07xxxxxx"},  // plain chisel recessed bevel 3
      {'U', "0A2A2T2T0000"},
      {'B', "0000020PHC000F000F080500000B07xxxxxx"},  // plain sunken
      {'U', "0A3A2T3T0000"},
      {'B', "00000200LC040F000F080500000B07xxxxxx"},  // plain bevel 4
      {'U', "0A4A2T4T0001"},                          // selected: the XOR bar
      {'B', "00000203NK020F000F080500000B07xxxxxx"},  // icon, hot icon, bevel 2
      {'U', "460A00000000glyph"},
      {'U', "461A00000001glyph"},                     // selected: the highlight icon
      {'U', "462A00000001absent"},                    // missing: a point with the XOR bar
      {'B', "00000200NK020F000F080500000B07xxxxxx"},  // plain bevel 2 recessed auto-stamp
      {'U', "463A6P3T0000"},
      {'B', "0000020009000F000F080500000B07xxxxxx"},  // clipboard body, chisel
      {'U', "8C0A00000000"},
      {'U', "8C1O00000001"},  // selected
  };
  for (const auto& s : steps) {
    const Command cmd(s.arg);
    const scenova::ScriptCommand sc = cmd.at(1, s.letter);
    if (s.letter == 'B') scenova::commandButtonStyle(ctx, sc);
    if (s.letter == 'U') scenova::commandButton(ctx, sc);
  }
  bgi::palettetype palette;
  dev.getpalette(&palette);
  EXPECT_TRUE(testing_support::matchesGolden("buttons_frames", dev.framebuffer(), palette));
}

}  // namespace
