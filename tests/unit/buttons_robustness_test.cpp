// Hostile arguments for the image and button commands on the real device: extreme corners,
// every flag at once, wrapped sizes and odd names must draw what they can and nothing else.
#include <gtest/gtest.h>

#include "tests/unit/buttons_fixtures.h"
#include "viewer/buttons/button_commands.h"
#include "viewer/graphics/bgi_device.h"
#include "viewer/images/image_commands.h"

namespace {

using buttons_test::Command;

TEST(HostileArguments, CommandsSurviveExtremesOnTheRealDevice) {
  buttons_test::ScratchDir dir;
  buttons_test::writeFile(dir.path() / "BIG.ICN", buttons_test::makeBlock(150, 140, [](int x, int y) { return (x ^ y) & 15; }));
  buttons_test::writeFile(dir.path() / "BIG.HIC", {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
  bgi::BgiDevice dev;
  int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
  dev.initgraph(&driver, &mode, "");
  scenova::ViewerContext ctx{dev, dir.path()};
  struct Step {
    char letter;
    const char* arg;
  };
  const Step steps[] = {
      {'B', "ZZZZ0Z1EKFZZ0F010F0805000F0B07000000"},  // every flag, sizes and bevel wrapped
      {'U', "ZZZZZZZZZZZZ<>Label<>x"},
      {'U', "\x80\x80\xFF\xFF\x01\x01\x01\x01" "0q01big<>qqq"},
      {'B', "0000001EDB7F0F010F0805000F0B07000000"},  // every flag but plain: an icon body
      {'U', "0A0A000000010big<>Quit<>"},
      {'U', "HR9P00002R01BIG.ICN<>x<>"},
      {'B', "0000031EDB7F0F010F0805000F0B07000000"},
      {'U', "000000000001big<>" "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
      {'C', "ZZZZ00000"},
      {'P', "ZZZZ00x"},
      {'C', "HR9PHR9P0"},
      {'P', "HR9P00x"},
      {'I', "0000000ZZBIG.ICN"},
      {'I', "HR9P0010Z.."},
      {'I', "0000000ZZ\\\\\\\\"},
  };
  for (const auto& s : steps) {
    const Command cmd(s.arg);
    const scenova::ScriptCommand sc = cmd.at(1, s.letter);
    switch (s.letter) {
      case 'B': scenova::commandButtonStyle(ctx, sc); break;
      case 'U': scenova::commandButton(ctx, sc); break;
      case 'C': scenova::commandCapture(ctx, sc); break;
      case 'P': scenova::commandPaste(ctx, sc); break;
      default: scenova::commandIcon(ctx, sc); break;
    }
  }
  EXPECT_EQ(dev.state().writeMode, bgi::COPY_PUT);
  EXPECT_EQ(dev.state().color, 15);
}

}  // namespace
