// The --gif animation, decoded back with the GIF library: one frame per slot that changed, only
// the changed rectangle in each, the delays, the palette changes, the loop, and the final hold.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/unit/viewer_temp_dir.h"
#include "viewer/output/gif/gif_recorder.h"
#include "viewer/output/gif/slot_of_bytes.h"

namespace {

using scenova::FrameView;
using scenova::kFrameHeight;
using scenova::kFrameWidth;
using scenova::PictureSize;
using scenova::PixelRect;
using scenova::Rgb16;
using testing_support::TempDir;

const Rgb16 kEga = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

struct Screen {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(kFrameWidth * kFrameHeight, 0);
  Rgb16 rgb = kEga;
  FrameView view() const {
    return {std::span<const uint8_t, kFrameWidth * kFrameHeight>(pixels.data(), pixels.size()), rgb};
  }
  void fill(PixelRect r, uint8_t colour) {
    for (int y = r.top; y <= r.bottom; ++y)
      for (int x = r.left; x <= r.right; ++x) pixels[y * kFrameWidth + x] = colour;
  }
};

struct Frame {
  PixelRect area;
  int delayCs = -1;
  bool localPalette = false;
  std::vector<uint32_t> canvas;  // the whole animation as it looks after this frame, RGB
};

struct Animation {
  int width = 0, height = 0;
  bool loops = false;
  std::vector<Frame> frames;
};

Animation decode(const std::string& path) {
  Animation a;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  EXPECT_NE(gif, nullptr);
  if (gif == nullptr) return a;
  EXPECT_EQ(DGifSlurp(gif), GIF_OK);
  a.width = gif->SWidth;
  a.height = gif->SHeight;
  std::vector<uint32_t> canvas(static_cast<size_t>(a.width) * a.height, 0xDEAD);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    for (int e = 0; e < image.ExtensionBlockCount; ++e)
      if (image.ExtensionBlocks[e].Function == APPLICATION_EXT_FUNC_CODE &&
          std::string(reinterpret_cast<char*>(image.ExtensionBlocks[e].Bytes), 11) == "NETSCAPE2.0")
        a.loops = true;
    Frame f;
    const GifImageDesc& d = image.ImageDesc;
    f.area = {d.Left, d.Top, d.Left + d.Width - 1, d.Top + d.Height - 1};
    f.localPalette = d.ColorMap != nullptr;
    GraphicsControlBlock control{};
    if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK) f.delayCs = control.DelayTime;
    const ColorMapObject* map = d.ColorMap != nullptr ? d.ColorMap : gif->SColorMap;
    for (int y = 0; y < d.Height; ++y)
      for (int x = 0; x < d.Width; ++x) {
        const GifColorType c = map->Colors[image.RasterBits[y * d.Width + x]];
        canvas[(d.Top + y) * a.width + d.Left + x] = c.Red << 16 | c.Green << 8 | c.Blue;
      }
    f.canvas = canvas;
    a.frames.push_back(std::move(f));
  }
  DGifCloseFile(gif, &error);
  return a;
}

std::vector<uint32_t> rgbOf(const Screen& s, PictureSize size) {
  const auto picture = scenova::scalePicture(s.view().pixels, size);
  std::vector<uint32_t> out;
  for (const uint8_t i : picture.pixels) out.push_back(s.rgb[i]);
  return out;
}

TEST(GifRecorder, OneFramePerChangedSlotWithOnlyTheChangedRectangle) {
  TempDir dir;
  const PictureSize size{640, 350};
  scenova::GifRecorder gif(size);
  Screen s;
  ASSERT_TRUE(gif.start(dir.file("a.gif"), s.view(), nullptr));
  const Screen start = s;
  gif.screenAt(s.view(), 1);  // nothing changed in slots 1 and 2
  gif.screenAt(s.view(), 2);
  s.fill({10, 20, 19, 24}, 4);
  gif.screenAt(s.view(), 3);
  s.fill({30, 5, 30, 5}, 14);  // same slot: the same frame
  gif.screenAt(s.view(), 3);
  const Screen atSlot3 = s;
  s.fill({600, 300, 639, 349}, 15);
  gif.screenAt(s.view(), 10);
  gif.screenAt(s.view(), 11);
  ASSERT_TRUE(gif.finish(s.view(), 12, nullptr));

  const Animation a = decode(dir.file("a.gif"));
  EXPECT_EQ(a.width, 640);
  EXPECT_EQ(a.height, 350);
  EXPECT_TRUE(a.loops);
  ASSERT_EQ(a.frames.size(), 3u);
  EXPECT_EQ(a.frames[0].area, (PixelRect{0, 0, 639, 349}));
  EXPECT_EQ(a.frames[0].delayCs, 3 * 4);
  EXPECT_EQ(a.frames[0].canvas, rgbOf(start, size));
  EXPECT_EQ(a.frames[1].area, (PixelRect{10, 5, 30, 24}));
  EXPECT_EQ(a.frames[1].delayCs, 7 * 4);
  EXPECT_EQ(a.frames[1].canvas, rgbOf(atSlot3, size));
  EXPECT_EQ(a.frames[2].area, (PixelRect{600, 300, 639, 349}));
  EXPECT_EQ(a.frames[2].delayCs, 2 * 4 + 300);  // to the end of the drawing, then held 3 s
  EXPECT_EQ(a.frames[2].canvas, rgbOf(s, size));
  for (const Frame& f : a.frames) EXPECT_FALSE(f.localPalette);
}

TEST(GifRecorder, APaletteChangeRedrawsWhatChangedColourWithAPaletteOfItsOwn) {
  TempDir dir;
  const PictureSize size{640, 350};
  scenova::GifRecorder gif(size);
  Screen s;
  s.fill({100, 100, 199, 149}, 1);
  ASSERT_TRUE(gif.start(dir.file("p.gif"), s.view(), nullptr));
  s.rgb[1] = 0xFFFFFF;  // colour 1 shown as white: no index changed, the picture did
  s.rgb[9] = 0x123456;  // a colour nobody shows: nothing to redraw for it
  gif.screenAt(s.view(), 5);
  ASSERT_TRUE(gif.finish(s.view(), 5, nullptr));
  const Animation a = decode(dir.file("p.gif"));
  ASSERT_EQ(a.frames.size(), 2u);
  EXPECT_EQ(a.frames[1].area, (PixelRect{100, 100, 199, 149}));
  EXPECT_TRUE(a.frames[1].localPalette);
  EXPECT_EQ(a.frames[1].canvas, rgbOf(s, size));
}

TEST(GifRecorder, ScaledAndAspectFramesMatchTheScaledPictures) {
  for (const PictureSize size :
       {scenova::exportSize(2, false), scenova::exportSize(1, true), scenova::exportSize(3, true)}) {
    TempDir dir;
    scenova::GifRecorder gif(size);
    Screen s;
    ASSERT_TRUE(gif.start(dir.file("s.gif"), s.view(), nullptr));
    s.fill({1, 2, 3, 4}, 12);
    gif.screenAt(s.view(), 1);
    const Screen first = s;
    s.fill({200, 173, 201, 174}, 10);
    gif.screenAt(s.view(), 2);
    ASSERT_TRUE(gif.finish(s.view(), 2, nullptr));
    const Animation a = decode(dir.file("s.gif"));
    EXPECT_EQ(a.width, size.width);
    EXPECT_EQ(a.height, size.height);
    ASSERT_EQ(a.frames.size(), 3u);
    EXPECT_EQ(a.frames[1].canvas, rgbOf(first, size));
    EXPECT_EQ(a.frames[2].canvas, rgbOf(s, size));
    EXPECT_EQ(a.frames[2].area, scenova::outputRectOf({200, 173, 201, 174}, size));
  }
}

TEST(GifRecorder, AnUnchangedDrawingIsOneFrameHeldToTheEnd) {
  TempDir dir;
  scenova::GifRecorder gif({640, 350});
  Screen s;
  ASSERT_TRUE(gif.start(dir.file("e.gif"), s.view(), nullptr));
  ASSERT_TRUE(gif.finish(s.view(), 25, nullptr));
  const Animation a = decode(dir.file("e.gif"));
  ASSERT_EQ(a.frames.size(), 1u);
  EXPECT_EQ(a.frames[0].delayCs, 25 * 4 + 300);
}

TEST(GifRecorder, AFileThatCannotBeCreatedIsRefusedWithAReason) {
  TempDir dir;
  scenova::GifRecorder gif({640, 350});
  Screen s;
  std::string error;
  EXPECT_FALSE(gif.start(dir.file("missing/x.gif"), s.view(), &error));
  EXPECT_FALSE(error.empty());
}

TEST(GifRecorder, AfterTheFirstScreenOnlyTheRectangleEachFrameSaysChangedIsRead) {
  TempDir dir;
  const PictureSize size{640, 350};
  scenova::GifRecorder gif(size);
  Screen s;
  ASSERT_TRUE(gif.start(dir.file("r.gif"), s.view(), nullptr));
  s.fill({0, 0, 9, 9}, 5);
  gif.screenAt(s.view(), 1);  // the first screen is read whole: the device may show anything
  Screen scribbled = s;       // what the screen shows, but scribbled on where nothing changed
  scribbled.fill({300, 200, 309, 209}, 9);
  scribbled.fill({40, 40, 49, 49}, 6);
  s.fill({40, 40, 49, 49}, 6);
  FrameView told = scribbled.view();
  told.changed = {40, 40, 49, 49};
  gif.screenAt(told, 2);
  told.changed = {1, 1, 0, 0};  // nothing
  gif.screenAt(told, 3);
  ASSERT_TRUE(gif.finish(s.view(), 3, nullptr));  // a screen not after a command is read whole
  const Animation a = decode(dir.file("r.gif"));
  ASSERT_EQ(a.frames.size(), 3u);
  EXPECT_EQ(a.frames[2].area, (PixelRect{40, 40, 49, 49}));
  EXPECT_EQ(a.frames[2].canvas, rgbOf(s, size));
}

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A drawing of a few frames, one with a palette of its own, recorded to path.
void recordScribbles(scenova::GifRecorder& gif, const std::string& path, uint8_t colour) {
  Screen s;
  ASSERT_TRUE(gif.start(path, s.view(), nullptr));
  s.fill({5, 6, 300, 200}, colour);
  gif.screenAt(s.view(), 1);
  s.rgb[colour] = 0x123456;
  gif.screenAt(s.view(), 2);
  s.fill({600, 300, 639, 349}, 2);
  ASSERT_TRUE(gif.finish(s.view(), 4, nullptr));
}

// The memory an output keeps from file to file (of any size, or dropped half-way) changes no byte
// of the next file.
TEST(GifRecorder, AMemoryKeptFromFileToFileMakesTheBytesOfAFreshRecorder) {
  TempDir dir;
  scenova::GifMemory memory;
  {
    scenova::GifRecorder dropped(memory, scenova::exportSize(3, true));
    Screen s;
    s.fill({0, 0, 639, 349}, 7);
    ASSERT_TRUE(dropped.start(dir.file("dropped.gif"), s.view(), nullptr));
    s.fill({0, 0, 639, 349}, 9);
    dropped.screenAt(s.view(), 1);
    dropped.screenAt(s.view(), 2);
  }
  const PictureSize sizes[] = {scenova::exportSize(2, true), {640, 350}, scenova::exportSize(1, true)};
  for (int i = 0; i < 3; ++i) {
    const auto colour = static_cast<uint8_t>(3 + i);
    scenova::GifRecorder kept(memory, sizes[i]);
    recordScribbles(kept, dir.file("kept.gif"), colour);
    scenova::GifRecorder fresh(sizes[i]);
    recordScribbles(fresh, dir.file("fresh.gif"), colour);
    const std::string made = bytesOf(dir.file("kept.gif"));
    EXPECT_FALSE(made.empty());
    EXPECT_EQ(made, bytesOf(dir.file("fresh.gif"))) << i;
  }
}

// One pixel more in every slot up to `last`, in a recorder bound to `maxFrames`; the slots at
// which the frames start.
std::vector<int> slotsOfFrames(int last, int64_t lastSlotGuess, int maxFrames, const std::string& path,
                               Animation* animation, Screen* final) {
  scenova::GifRecorder gif({640, 350}, lastSlotGuess, maxFrames);
  Screen s;
  EXPECT_TRUE(gif.start(path, s.view(), nullptr));
  for (int slot = 1; slot <= last; ++slot) {
    s.fill({slot % 640, slot / 640, slot % 640, slot / 640}, static_cast<uint8_t>(1 + slot % 15));
    gif.screenAt(s.view(), slot);
  }
  EXPECT_TRUE(gif.finish(s.view(), last, nullptr));
  *animation = decode(path);
  *final = s;
  std::vector<int> starts;
  int at = 0;
  for (const Frame& f : animation->frames) {
    starts.push_back(at / 4);
    at += f.delayCs;
  }
  EXPECT_EQ(at, last * 4 + 300) << "the timing is kept";
  return starts;
}

TEST(GifRecorder, ALongDrawingKeepsTheBoundOfFramesSpreadOverItsLengthAndItsEnd) {
  TempDir dir;
  Animation a;
  Screen final;
  // 200 slots, each changed, with room for 20 frames: half as they come, half spread over the rest.
  std::vector<int> starts = slotsOfFrames(200, 200, 20, dir.file("long.gif"), &a, &final);
  ASSERT_EQ(a.frames.size(), 19u);
  EXPECT_EQ(a.frames.back().canvas, rgbOf(final, {640, 350}));
  EXPECT_EQ(std::vector<int>(starts.begin(), starts.begin() + 9), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  for (size_t i = 9; i < starts.size(); ++i) EXPECT_EQ(starts[i], 20 * static_cast<int>(i - 8)) << i;
  // Its length not known: frames as they come until one short of the bound, then the end.
  starts = slotsOfFrames(200, 0, 20, dir.file("unknown.gif"), &a, &final);
  ASSERT_EQ(a.frames.size(), 20u);
  EXPECT_EQ(starts[18], 18);
  EXPECT_EQ(starts.back(), 200);
  EXPECT_EQ(a.frames.back().canvas, rgbOf(final, {640, 350}));
  // A drawing within the bound is left as it is.
  starts = slotsOfFrames(19, 19, 20, dir.file("short.gif"), &a, &final);
  EXPECT_EQ(a.frames.size(), 20u);
}

TEST(GifRecorder, FrameBudget) {
  struct Case {
    int64_t lastSlot, slot;
    int made;
    bool allowed;
  };
  const Case cases[] = {
      {0, 5000, 99, true},    {0, 5000, 100, false},   // one kept back for the end
      {99, 99, 99, true},     {99, 99, 100, false},    // shorter than the bound: every slot
      {1000, 1, 49, true},    {1000, 1, 50, false},    // half of them as they come
      {1000, 500, 74, true},  {1000, 500, 75, false},  // the other half spread over the slots
      {1000, 1000, 99, true}, {1000, 1000, 100, false},
      {1000, 5000, 99, true}, {1000, 5000, 100, false},  // past the guessed end
  };
  for (const Case& c : cases) {
    const scenova::FrameBudget budget(c.lastSlot, 101);
    EXPECT_EQ(budget.allows(c.slot, c.made), c.allowed) << c.lastSlot << " " << c.slot << " " << c.made;
  }
}

TEST(GifRecorder, APaletteChangedAndBackLeavesNothingBehind) {
  // Under the sanitizers: the library's copy of a frame's own palette is freed when the next frame
  // has none.
  TempDir dir;
  scenova::GifRecorder gif({640, 350});
  Screen s;
  s.fill({0, 0, 99, 99}, 1);
  ASSERT_TRUE(gif.start(dir.file("back.gif"), s.view(), nullptr));
  for (int slot = 1; slot <= 4; ++slot) {
    s.rgb[1] = slot % 2 == 1 ? 0x00AA00 : kEga[1];
    gif.screenAt(s.view(), slot);
  }
  ASSERT_TRUE(gif.finish(s.view(), 4, nullptr));
  const Animation a = decode(dir.file("back.gif"));
  ASSERT_EQ(a.frames.size(), 5u);
  for (size_t i = 1; i < a.frames.size(); ++i) EXPECT_EQ(a.frames[i].localPalette, i % 2 == 1) << i;
}

TEST(GifRecorder, TheSlotOfAByteCountIsTheModemClocksAtEveryBaud) {
  for (const int baud : {300, 777, 1200, 2400, 9600, 14400, 19200, 38400, 57600, 115200}) {
    scenova::SlotOfBytes slotOf(baud);
    auto exact = [baud](int64_t bytes) { return scenova::slotOf(scenova::modemMicros(bytes, baud)); };
    for (int64_t bytes = 0; bytes < 30000; ++bytes) ASSERT_EQ(slotOf(bytes), exact(bytes)) << baud << " " << bytes;
    for (const int64_t bytes : {5, 100000, 3, 7777777, 7777778, 0, 52428800})  // back at a new file, and jumps
      ASSERT_EQ(slotOf(bytes), exact(bytes)) << baud << " " << bytes;
  }
}

TEST(GifRecorder, ChangedRectUnderEachPalette) {
  Screen was, now;
  EXPECT_TRUE(scenova::changedRect(was.pixels, was.rgb, now.pixels, now.rgb).empty());
  now.fill({639, 0, 639, 0}, 3);
  now.fill({0, 349, 0, 349}, 3);
  EXPECT_EQ(scenova::changedRect(was.pixels, was.rgb, now.pixels, now.rgb), (PixelRect{0, 0, 639, 349}));
  Screen other;
  other.fill({5, 6, 7, 8}, 2);
  other.rgb[2] = other.rgb[0];  // drawn, but in the colour that was there: nothing to see
  EXPECT_TRUE(scenova::changedRect(was.pixels, was.rgb, other.pixels, other.rgb).empty());
}

}  // namespace
