// Fuzz target: the bytes are an ImageBlock. Through the block API they are put on the screen
// with every operation at places in, across and beyond its edges; a block that fits is read
// back with getimage and must come back unchanged. As an icon file, the loader must take exactly
// the whole blocks, and the I and P commands draw it and its clipboard copy.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "viewer/images/icon_file.h"
#include "viewer/images/image_commands.h"

namespace {

using Block = std::span<const uint8_t>;

struct Place {
  int16_t x, y;
};
constexpr std::array<Place, 7> kPlaces = {
    {{600, 300}, {539, 299}, {-1, 0}, {0, -1}, {320, 299}, {-32768, 32767}, {32767, -32768}}};

// Bytes a block's rows take: 4 planes of ceil(width / 8) bytes per row, after the 4-byte header.
struct Shape {
  int width, height, stride;
};
Shape shapeOf(Block block) {
  const int w = scenova::imageWidthWord(block) + 1, h = scenova::imageHeightWord(block) + 1;
  return {w, h, (w + 7) / 8};
}

// The block's row bytes with the bits beyond its width cleared, as getimage writes them.
std::vector<uint8_t> maskedRows(Block block, const Shape& s) {
  std::vector<uint8_t> rows(block.begin() + 4, block.begin() + 4 + 4 * s.stride * s.height);
  const uint8_t tail = static_cast<uint8_t>(0xFF << ((8 - s.width % 8) % 8));
  for (size_t i = s.stride - 1; i < rows.size(); i += s.stride) rows[i] &= tail;
  return rows;
}

// Copy-mode put on a cleared screen: pixels outside the image stay 0, and getimage returns it.
void checkRoundTrip(Block block) {
  const Shape s = shapeOf(block);
  if (s.width + 5 > bgi::kScreenWidth || s.height + 7 > bgi::kScreenHeight) return;
  bgi::BgiDevice& dev = fuzzing::freshSession().device();
  dev.putimage(5, 7, block, bgi::OP_COPY);
  const bgi::Framebuffer& screen = dev.framebuffer();
  uint8_t outside = 0;
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    const bool rowInside = y >= 7 && y < 7 + s.height;
    for (int x = 0; x < bgi::kScreenWidth; ++x)
      if (!rowInside || x < 5 || x >= 5 + s.width) outside |= screen.at(x, y);
  }
  fuzzing::require(outside == 0, "putimage drew outside its image");
  std::vector<uint8_t> back(dev.imagesize(5, 7, 5 + s.width - 1, 7 + s.height - 1));
  fuzzing::require(back.size() == 4 * size_t(s.stride) * s.height + 6, "imagesize disagrees with the layout");
  dev.getimage(5, 7, 5 + s.width - 1, 7 + s.height - 1, back);
  fuzzing::require(std::equal(block.begin(), block.begin() + 4, back.begin()), "getimage header differs");
  const std::vector<uint8_t> rows = maskedRows(block, s);
  fuzzing::require(std::equal(rows.begin(), rows.end(), back.begin() + 4), "getimage returned other pixels");
}

void putEverywhere(Block block) {
  bgi::BgiDevice& dev = fuzzing::freshSession().device();
  dev.setviewport(100, 50, 400, 300, 1);  // images ignore the viewport's clip but not its origin
  // Every operation (and two that do not exist) at the viewport's origin, then copies at places
  // across and beyond the screen's edges, where at most a part of the block is drawn.
  for (int16_t op = -1; op <= 5; ++op) dev.putimage(0, 0, block, op);
  for (const Place& p : kPlaces) dev.putimage(p.x, p.y, block, bgi::OP_COPY);
  fuzzing::requireColourNumbers(dev.framebuffer());
}

scenova::ScriptCommand commandOf(const std::string& text) {
  return {1, 'I', text.c_str(), static_cast<uint16_t>(text.size())};
}

// The loader takes a file whole, or refuses it when it is empty, too big or shorter than its header.
void checkIconFile(const uint8_t* data, size_t size) {
  fuzzing::writeSandboxFile("FUZZ.ICN", data, size);
  fuzzing::SandboxVisit visit;
  const scenova::IconFile icon = scenova::loadIconFile(fuzzing::sandboxFolder(), "fuzz.icn");
  const Block bytes(data, size);
  const bool whole = size >= 4 && size <= scenova::kMaxIconFileSize && scenova::imageBlockNeed(bytes) <= size;
  if (whole) {
    fuzzing::require(icon.outcome == scenova::IconLoad::Loaded, "a whole block was not loaded");
    fuzzing::require(std::equal(icon.block.begin(), icon.block.end(), data, data + size) && icon.block.size() == size,
                     "the loaded block is not the file's bytes");
  } else {
    fuzzing::require(icon.outcome == scenova::IconLoad::OpenedNotLoaded, "a broken icon file was loaded");
  }
  scenova::Session& session = fuzzing::freshSession();
  scenova::ViewerContext& ctx = session.context();
  // x, y, mode, clipboard flag, two unused characters, the name.
  // The copy-mode one lies beyond the right edge: it loads the file but draws nothing.
  const std::string xor1 = "0A0B01100FUZZ.ICN", copy0 = "HZ0000000fuzz.icn", paste = "2S1E02x";
  scenova::commandIcon(ctx, commandOf(copy0));
  scenova::commandIcon(ctx, commandOf(xor1));
  fuzzing::require(ctx.clipboard.held() == whole, "the icon command's clipboard copy is wrong");
  scenova::ScriptCommand pasteCmd{1, 'P', paste.c_str(), 7};
  scenova::commandPaste(ctx, pasteCmd);
  visit.finish();
  fuzzing::requireColourNumbers(session.device().framebuffer());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::prepareSandbox();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Block block(data, size);
  putEverywhere(block);
  if (size >= 4 && scenova::imageBlockNeed(block) <= size) checkRoundTrip(block);
  checkIconFile(data, size);
  return 0;
}
