// --thumbnail SIZE IN OUT: its command line, its picture (size, shape, the extended mode's drawing)
// and its failures, which leave neither the output nor a temporary file behind.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/viewer_temp_dir.h"
#include "viewer/app/thumbnail_run.h"
#include "viewer/core/byte_source.h"
#include "viewer/script/extended_dispatch.h"
#include "viewer/script/session.h"

namespace {

using scenova::ThumbnailRequest;

// A line and a filled bar, then a polyline that only the extended mode draws.
constexpr std::string_view kScript = "!|c0E|L00001Z0Z|S010C|B0A0A1E1E|l0300004R004R2S\n";

// Prepends the program name so the list reads like argv and the count passed includes it; args is
// taken by value, so each case's own list is left untouched.
std::optional<ThumbnailRequest> parse(std::vector<const char*> args, std::string* error) {
  args.insert(args.begin(), "scenova");
  return scenova::parseThumbnailCall(static_cast<int>(args.size()), args.data(), error);
}

// Pixels as packed 8-bit RGB, three bytes each, row after row; a failed read leaves width and
// height at zero.
struct RgbPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

RgbPicture readRgbPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  RgbPicture picture;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  // The format is set before PNG_IMAGE_SIZE so the buffer is sized for three bytes a pixel and
  // libpng converts whatever the file stores into RGB; the row stride of 0 below means packed
  // rows.
  image.format = PNG_FORMAT_RGB;
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  // A failure here returns an empty picture rather than the partly filled buffer, so any
  // comparison with a drawn picture fails.
  if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) return {};
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  return picture;
}

// The script drawn through a dispatch table, scaled to size, in RGB.
RgbPicture drawnPicture(const scenova::DispatchTable& dispatch, std::string_view script, scenova::PictureSize size) {
  // The session draws the whole script from memory; the palette-index frame is then scaled to the
  // thumbnail size, and only afterwards is each index looked up in the frame's RGB table.
  scenova::Session session(".", dispatch);
  scenova::MemorySource source(script);
  session.drawFile(source);
  const scenova::FrameView frame = session.frame();
  const scenova::IndexPicture scaled = scenova::scalePicture(frame.pixels, size);
  RgbPicture picture{size.width, size.height, {}};
  // Each index becomes three bytes, highest first: an entry of 0xAA5500 gives 0xAA, 0x55, 0x00,
  // the cast keeping the low byte of each shift.
  for (const uint8_t index : scaled.pixels)
    for (const int shift : {16, 8, 0}) picture.rgb.push_back(static_cast<uint8_t>(frame.rgb[index] >> shift));
  return picture;
}

// Sizes 16 and 2048 are the inclusive bounds; a size out of range, signed, suffixed or empty is
// refused, as are an empty input, a wrong argument count and an option before --thumbnail, and
// every refusal's message names --thumbnail.
TEST(Thumbnail, TheCommandLineIsSizeInputOutputAndNothingElse) {
  const struct {
    std::vector<const char*> args;
    int size;  // 0: refused
  } cases[] = {
      {{"--thumbnail", "128", "a.rip", "a.png"}, 128},
      {{"--thumbnail", "16", "a.rip", "a.png"}, 16},
      {{"--thumbnail", "2048", "a.rip", "a.png"}, 2048},
      {{"--thumbnail", "15", "a.rip", "a.png"}, 0},
      {{"--thumbnail", "2049", "a.rip", "a.png"}, 0},
      {{"--thumbnail", "-128", "a.rip", "a.png"}, 0},
      {{"--thumbnail", "128px", "a.rip", "a.png"}, 0},
      {{"--thumbnail", "", "a.rip", "a.png"}, 0},
      {{"--thumbnail", "128", "", "a.png"}, 0},
      {{"--thumbnail", "128", "a.rip"}, 0},
      {{"--thumbnail", "128", "a.rip", "a.png", "b.png"}, 0},
      {{"--extended", "--thumbnail", "128", "a.rip", "a.png"}, 0},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto request = parse(c.args, &error);
    // Labels failures with the third argument, the input name in most cases.
    SCOPED_TRACE(c.args.size() > 2 ? c.args[2] : "");
    if (c.size == 0) {
      EXPECT_FALSE(request);
      EXPECT_NE(error.find("--thumbnail"), std::string::npos) << error;
    } else {
      ASSERT_TRUE(request) << error;
      EXPECT_EQ(request->size, c.size);
      EXPECT_EQ(request->input, "a.rip");
      EXPECT_EQ(request->output, "a.png");
    }
  }
}

// --thumbnail anywhere on the line, or in its --thumbnail=VALUE form, makes it a thumbnail call
// whether or not the rest is valid; after -- it is only a name.
TEST(Thumbnail, OnlyACommandLineNamingItIsAThumbnailCall) {
  const struct {
    std::vector<const char*> args;
    bool thumbnail;
  } cases[] = {
      {{"scenova", "--thumbnail", "64", "a", "b"}, true},
      {{"scenova", "a.rip", "--thumbnail"}, true},
      {{"scenova", "--thumbnail=64"}, true},
      {{"scenova", "--png", "out", "a.rip"}, false},
      {{"scenova", "--", "--thumbnail"}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(scenova::isThumbnailCall(static_cast<int>(c.args.size()), c.args.data()), c.thumbnail) << c.args[1];
}

// The height is three quarters of the size: 16 gives exactly 12, while 17 gives 12.75, which is
// expected as 13.
TEST(Thumbnail, SizeIsTheWidthOfTheMonitorsShape) {
  const struct { int size, height; } cases[] = {{16, 12}, {17, 13}, {128, 96}, {256, 192}, {640, 480}, {2048, 1536}};
  for (const auto& c : cases) EXPECT_EQ(scenova::thumbnailSize(c.size), (scenova::PictureSize{c.size, c.height}));
}

// Each size's file must equal, byte for byte, the script drawn with the extended dispatch and
// scaled; the script is written once and reused for all four sizes.
TEST(Thumbnail, ThePictureIsTheExtendedDrawingScaled) {
  testing_support::TempDir dir;
  const std::string script = dir.write("ART.RIP", kScript);
  for (const int size : {16, 200, 640, 1000}) {
    const std::string out = dir.file("art-" + std::to_string(size) + ".png");
    std::string error;
    ASSERT_TRUE(scenova::writeThumbnail({size, script, out}, &error)) << error;
    const RgbPicture written = readRgbPng(out);
    const RgbPicture expected = drawnPicture(scenova::extendedDispatch(), kScript, scenova::thumbnailSize(size));
    EXPECT_EQ(written.width, expected.width);
    EXPECT_EQ(written.height, expected.height);
    EXPECT_EQ(written.rgb, expected.rgb) << "size " << size;
  }
  // The extended mode's polyline is in it: the default mode's picture differs.
  EXPECT_NE(readRgbPng(dir.file("art-640.png")).rgb,
            drawnPicture(scenova::defaultDispatch(), kScript, scenova::thumbnailSize(640)).rgb);
  // Only the pictures are left: no temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.dir()), {}), 5);
}

// Each case must exit 1 with its reason on the error stream; the final count of one entry shows
// that no case left an output or a temporary file in the folder.
TEST(Thumbnail, AFailureSaysWhyExitsOneAndLeavesNoFile) {
  testing_support::TempDir dir;
  const std::string script = dir.write("ART.RIP", kScript);
  const struct {
    std::string input, output, says;
  } cases[] = {
      {dir.file("MISSING.RIP"), dir.file("a.png"), "cannot open"},
      {dir.dir(), dir.file("a.png"), "not a file"},
      {script, dir.file("no/such/folder/a.png"), "cannot write"},
      {script, dir.dir(), "cannot write"},  // the output name is a folder: the rename fails
  };
  for (const auto& c : cases) {
    const char* args[] = {"scenova", "--thumbnail", "64", c.input.c_str(), c.output.c_str()};
    std::ostringstream err;
    // The count 5 matches the five entries of args.
    EXPECT_EQ(scenova::runThumbnail(5, args, err), 1) << c.output;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.dir()), {}), 1);  // the script alone
}

// A size below 16 is a command-line error, exit 2, unlike the run failures above, which exit 1,
// and the message gives the accepted range.
TEST(Thumbnail, AWrongCommandLineExitsTwo) {
  const char* args[] = {"scenova", "--thumbnail", "9", "a.rip", "a.png"};
  std::ostringstream err;
  EXPECT_EQ(scenova::runThumbnail(5, args, err), 2);
  EXPECT_NE(err.str().find("16 to 2048"), std::string::npos) << err.str();
}

}  // namespace
