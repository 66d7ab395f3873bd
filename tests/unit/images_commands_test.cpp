// Level-1 capture, paste and icon commands, checked by the calls they make on the device.
#include <gtest/gtest.h>

#include "tests/support/recording_device.h"
#include "tests/unit/buttons_fixtures.h"
#include "viewer/images/image_commands.h"

namespace {

using buttons_test::Command;
using buttons_test::makeBlock;
using buttons_test::ScratchDir;
using buttons_test::writeFile;
using Calls = std::vector<std::string>;

class ImageCommands : public ::testing::Test {
 protected:
  testing_support::RecordingDevice dev;
  scenova::ViewerContext ctx{dev};

  void capture(const std::string& arg) { scenova::commandCapture(ctx, Command(arg).at(1, 'C')); }
  void paste(const std::string& arg) { scenova::commandPaste(ctx, Command(arg).at(1, 'P')); }
  void icon(const std::string& arg) { scenova::commandIcon(ctx, Command(arg).at(1, 'I')); }
};

TEST_F(ImageCommands, CaptureSizes) {
  struct Case {
    const char* arg;
    size_t bytes;  // 0: nothing held
  };
  const Case cases[] = {
      {"0A0A0P0P0", 134},    // 16 x 16: 4 x 2 x 16 + 6
      {"0P0P0A0A0", 134},    // corners the other way round
      {"0000HR9P0", 0},      // the whole screen: 112,006 bytes
      {"0000HR5N0", 65286},  // full width, 204 rows
      {"0000HR5O0", 0},      // 205 rows: 65,606 bytes
      {"0A0A0P0P", 0},       // 8 characters: ignored
      {"0A0A0P0P00", 0},     // 10 characters: ignored
  };
  for (const auto& c : cases) {
    ctx.clipboard.release();
    capture(c.arg);
    EXPECT_EQ(ctx.clipboard.bytes.size(), c.bytes) << c.arg;
  }
}

TEST_F(ImageCommands, CaptureFillsHeaderAndReplacesOrEmptiesTheClipboard) {
  capture("0A0A0P0P0");
  ASSERT_EQ(dev.calls, (Calls{"getimage(10,10,25,25,134)"}));
  EXPECT_EQ(ctx.clipboard.bytes[0], 15);
  EXPECT_EQ(ctx.clipboard.bytes[2], 15);
  capture("0000HR5O0");  // too large: the earlier capture is gone too
  EXPECT_FALSE(ctx.clipboard.held());
  EXPECT_EQ(dev.calls.size(), 1u);
}

TEST_F(ImageCommands, PasteNeedsAClipboardAndSevenCharacters) {
  paste("0A0B00x");
  EXPECT_TRUE(dev.calls.empty());
  capture("00000107x");
  dev.clear();
  paste("0A0B01x");
  paste("0A0B01");    // 6: ignored
  paste("0A0B01xx");  // 8: ignored
  paste("0A0B05x");   // no such mode
  paste("0A0B04x");
  EXPECT_EQ(dev.calls, (Calls{"putimage(10,11,38,1)", "putimage(10,11,38,4)"}));
}

TEST_F(ImageCommands, NoPasteAfterTheFileThatCaptured) {
  capture("00000107x");
  ctx.clipboard.release();  // what the viewer does at the end of every file
  dev.clear();
  paste("0A0B00x");
  EXPECT_TRUE(dev.calls.empty());
}

TEST_F(ImageCommands, IconFlagCharacters) {
  ScratchDir dir;
  ctx.iconFolder = dir.path();
  const auto block = makeBlock(12, 5, [](int x, int y) { return x ^ y; });
  writeFile(dir.path() / "MEOW.ICN", block);
  struct Case {
    char flag;
    bool stores;
  };
  const Case cases[] = {{'0', false}, {'1', true}, {'9', true}, {'A', true}, {' ', true}, {'z', true}, {'.', true}};
  for (const auto& c : cases) {
    ctx.clipboard.bytes = {1, 2, 3};
    dev.clear();
    icon(std::string("0A0B00") + c.flag + "xxMEOW.ICN");
    EXPECT_EQ(dev.calls, (Calls{"putimage(10,11," + std::to_string(block.size()) + ",0)"})) << c.flag;
    EXPECT_EQ(ctx.clipboard.bytes, (c.stores ? block : std::vector<uint8_t>{1, 2, 3})) << c.flag;
  }
  dev.clear();
  paste("0102010");
  EXPECT_EQ(dev.calls, (Calls{"putimage(1,2," + std::to_string(block.size()) + ",1)"}));
}

TEST_F(ImageCommands, IconFailuresLeaveEverythingAlone) {
  ScratchDir dir;
  ctx.iconFolder = dir.path();
  writeFile(dir.path() / "MEOW", makeBlock(8, 2, [](int, int) { return 1; }));
  writeFile(dir.path() / "CUT.ICN", {7, 0, 1, 0, 0xFF});
  ctx.clipboard.bytes = {9, 9, 9, 9};
  const char* args[] = {
      "0A0B001xxMEOW.ICN",  // no ".ICN" is added by the command, so MEOW.ICN does not exist
      "0A0B001xxCUT.ICN",   // shorter than its header says
      "0A0B001xx",          // no name
      "0A0B001x",           // 8 characters
  };
  for (const char* arg : args) icon(arg);
  EXPECT_TRUE(dev.calls.empty());
  EXPECT_EQ(ctx.clipboard.bytes, (std::vector<uint8_t>{9, 9, 9, 9}));
  icon("0A0B071xxmeow");  // found case-blind; mode 7 draws nothing, the flag still stores
  EXPECT_TRUE(dev.calls.empty());
  EXPECT_EQ(ctx.clipboard.bytes.size(), 4u + 2 * 4 + 2);
}

}  // namespace
