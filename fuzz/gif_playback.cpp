// Playing a GIF back with giflib's reader a record at a time, each frame read a row at a time into
// buffers kept between inputs (reading it whole takes a fresh block per frame).
#include "fuzz/gif_playback.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "fuzz/fuzz_support.h"

namespace fuzzing {

namespace {

constexpr int kLargestDelayCs = 65535;

// What the extensions since the last frame said.
struct Pending {
  bool timed = false;  // a graphic control block came
  bool loops = false;  // NETSCAPE2.0 with a loop count of 0 came
  GraphicsControlBlock control{};
};

// A control block times the next frame; NETSCAPE2.0 followed by the sub-block 1 (loop) with a
// count of 0 loops for ever. Every sub-block is read, whatever the extension.
void readExtension(GifFileType* gif, Pending* pending) {
  int code = 0;
  GifByteType* block = nullptr;
  require(DGifGetExtension(gif, &code, &block) == GIF_OK, "a GIF extension cannot be read");
  if (block == nullptr) return;
  if (code == GRAPHICS_EXT_FUNC_CODE) {
    require(DGifExtensionToGCB(block[0], block + 1, &pending->control) == GIF_OK, "a GIF control block is malformed");
    pending->timed = true;
  }
  const bool netscape =
      code == APPLICATION_EXT_FUNC_CODE && block[0] == 11 && std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0;
  require(DGifGetExtensionNext(gif, &block) == GIF_OK, "a GIF extension cannot be read");
  if (netscape) pending->loops = block != nullptr && block[0] == 3 && block[1] == 1 && block[2] == 0 && block[3] == 0;
  while (block != nullptr)  // each turn reads a sub-block of the file
    require(DGifGetExtensionNext(gif, &block) == GIF_OK, "a GIF extension cannot be read");
}

// Each frame says: keep what is under it, no transparent colour, a delay.
void timeFrame(const Pending& pending, GifPlayback* into) {
  const GraphicsControlBlock& control = pending.control;
  require(pending.timed, "a GIF frame has no graphic control block");
  require(control.DisposalMode == DISPOSE_DO_NOT, "a GIF frame does not stay under the next one");
  require(control.TransparentColor == NO_TRANSPARENT_COLOR, "a GIF frame has a transparent colour");
  require(control.DelayTime >= 0, "a GIF frame has a negative delay");
  into->delayCs += control.DelayTime;
  into->delayAtMost = into->delayAtMost || control.DelayTime == kLargestDelayCs;
}

void paintFrame(GifFileType* gif, GifPlayback* into) {
  require(DGifGetImageDesc(gif) == GIF_OK, "a GIF frame's description cannot be read");
  const GifImageDesc& desc = gif->Image;
  require(desc.Left >= 0 && desc.Top >= 0 && desc.Width > 0 && desc.Height > 0 &&
              desc.Left + desc.Width <= into->width && desc.Top + desc.Height <= into->height,
          "a GIF frame lies outside its screen");
  require(
      into->frames > 0 || (desc.Left == 0 && desc.Top == 0 && desc.Width == into->width && desc.Height == into->height),
      "the GIF's first frame leaves pixels unset");
  require(!desc.Interlace, "a GIF frame is interlaced");
  const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
  require(map != nullptr && map->ColorCount > 0, "a GIF frame has no colour map");
  std::array<uint32_t, 256> rgb{};
  for (int i = 0; i < map->ColorCount && i < 256; ++i) {
    const GifColorType& c = map->Colors[i];
    rgb[i] = static_cast<uint32_t>(c.Red) << 16 | static_cast<uint32_t>(c.Green) << 8 | c.Blue;
  }
  into->line.resize(static_cast<size_t>(desc.Width));
  int highest = 0;
  for (int y = 0; y < desc.Height; ++y) {
    require(DGifGetLine(gif, into->line.data(), desc.Width) == GIF_OK, "a GIF frame's pixels cannot be read");
    uint32_t* row = into->rgb.data() + static_cast<size_t>(desc.Top + y) * into->width + desc.Left;
    for (int x = 0; x < desc.Width; ++x) {
      highest = std::max<int>(highest, into->line[x]);
      row[x] = rgb[into->line[x]];
    }
  }
  require(highest < map->ColorCount, "a GIF pixel's index lies past its colour map");
  ++into->frames;
}

void play(GifFileType* gif, GifPlayback* into) {
  into->width = gif->SWidth;
  into->height = gif->SHeight;
  into->frames = 0;
  into->delayCs = 0;
  into->delayAtMost = false;
  require(into->width > 0 && into->height > 0, "the GIF has no screen");
  into->rgb.resize(static_cast<size_t>(into->width) * into->height);  // the first frame paints them all
  Pending pending;
  bool loops = false;
  for (;;) {  // each turn reads a record of the file; its end or an error ends the loop
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    require(DGifGetRecordType(gif, &type) == GIF_OK, "a GIF record cannot be read");
    if (type == TERMINATE_RECORD_TYPE) break;
    if (type == EXTENSION_RECORD_TYPE) {
      readExtension(gif, &pending);
    } else {
      require(type == IMAGE_DESC_RECORD_TYPE, "an unknown GIF record");
      loops = loops || (into->frames == 0 && pending.loops);
      timeFrame(pending, into);
      paintFrame(gif, into);
      pending = {};
    }
  }
  require(into->frames > 0, "the GIF has no frame");
  require(loops, "the GIF does not loop for ever");
}

}  // namespace

void playGif(const std::string& path, GifPlayback* into) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  require(gif != nullptr, "the GIF cannot be opened");
  play(gif, into);
  require(DGifCloseFile(gif, &error) == GIF_OK, "the GIF cannot be closed");
}

}  // namespace fuzzing
