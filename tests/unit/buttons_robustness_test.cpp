// Hostile arguments for the image and button commands on the real device: extreme corners,
// every flag at once, wrapped sizes and odd names must draw what they can and nothing else.
#include <gtest/gtest.h>

#include <tuple>

#include "tests/unit/buttons_fixtures.h"
#include "viewer/buttons/button_commands.h"
#include "viewer/graphics/bgi_device.h"
#include "viewer/images/image_commands.h"
#include "viewer/script/session.h"

namespace {

using buttons_test::Command;

// The drawing state the commands must leave as they found it: everything a button saves and
// restores, and what none of them may touch (viewport, palette). The text justification is not
// part of it: the original left it as the label set it.
auto restoredState(const bgi::DeviceState& s) {
  return std::tuple(s.color, s.line.linestyle, s.line.upattern, s.line.thickness, s.fill.pattern, s.fill.color,
                    s.userFillPattern, s.text.font, s.text.direction, s.text.charsize, s.cpX, s.cpY, s.writeMode,
                    s.viewport.left, s.viewport.top, s.viewport.right, s.viewport.bottom, s.viewport.clip,
                    s.palette.colors);
}

TEST(HostileArguments, CommandsSurviveExtremesOnTheRealDevice) {
  buttons_test::ScratchDir dir;
  buttons_test::writeFile(dir.path() / "BIG.ICN",
                          buttons_test::makeBlock(150, 140, [](int x, int y) { return (x ^ y) & 15; }));
  buttons_test::writeFile(dir.path() / "BIG.HIC", {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
  scenova::Session session(dir.path());
  bgi::BgiDevice& dev = session.device();
  scenova::ViewerContext& ctx = session.context();
  // A state far from the defaults in every part, as a script leaves it before its buttons.
  ctx.userFillPattern = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
  dev.setfillpattern(ctx.userFillPattern.data(), 5);
  dev.setcolor(9);
  dev.setlinestyle(bgi::USERBIT_LINE, 0x3C3C, bgi::THICK_WIDTH);
  dev.settextstyle(bgi::SMALL_FONT, bgi::VERT_DIR, 4);
  dev.setviewport(10, 20, 600, 300, 1);
  dev.moveto(123, 45);
  dev.setwritemode(bgi::XOR_PUT);
  ctx.scriptWriteMode = bgi::XOR_PUT;
  const auto before = restoredState(dev.state());
  struct Step {
    char letter;
    const char* arg;
  };
  const Step steps[] = {
      {'B', "ZZZZ0Z1EKFZZ0F010F0805000F0B07000000"},  // every flag, sizes and bevel wrapped
      {'U', "ZZZZZZZZZZZZ<>Label<>x"},
      {'U',
       "\x80\x80\xFF\xFF\x01\x01\x01\x01"
       "0q01big<>qqq"},
      {'B', "0000001EDB7F0F010F0805000F0B07000000"},  // every flag but plain: an icon body
      {'U', "0A0A000000010big<>Quit<>"},
      {'U', "HR9P00002R01BIG.ICN<>x<>"},
      {'B', "0000031EDB7F0F010F0805000F0B07000000"},
      {'U',
       "000000000001big<>"
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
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
    EXPECT_TRUE(restoredState(dev.state()) == before) << s.letter << " " << s.arg;
  }
}

}  // namespace
