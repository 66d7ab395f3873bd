// The --png output: picture names, the picture written before the status line, no waiting.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "tests/support/png_read.h"
#include "tests/unit/viewer_temp_dir.h"
#include "viewer/app/file_loop.h"
#include "viewer/output/png/png_output.h"

namespace {

using testing_support::TempDir;

// Searches the one mask, plans the PNG names from every found name before any picture is written,
// then runs the file loop and returns its count, which includes files that could not be opened.
int16_t viewAsPng(const std::string& mask, scenova::PngOutput& output) {
  scenova::Renderer renderer;
  scenova::NoWaitKeys keys;
  std::ostringstream errors;
  const std::vector<std::string> masks{mask};
  const scenova::FoundFiles found = scenova::findFiles(masks);
  output.planNames(scenova::foundNames(found));
  return scenova::viewMatchingFiles(renderer, found, output, keys, errors).fileCount;
}

// Only the last dot and what follows it go, so "a.b.rip" keeps "a.b"; a name without a dot just
// gains ".png", and "x." loses its bare dot.
TEST(PngDisplay, NamesLoseTheirExtension) {
  const struct {
    const char* found;
    const char* png;
  } cases[] = {{"TITLE.RIP", "TITLE.png"}, {"README", "README.png"}, {"a.b.rip", "a.b.png"}, {"x.", "x.png"}};
  for (const auto& c : cases) EXPECT_EQ(scenova::pngNameFor(c.found), c.png);
}

// Within one planned run, stems that clash keep the extension: X.RIP and x.txt share a stem apart
// from case, so both keep theirs; Y.RIP found twice is one file and drops it; Z keeps its stem, so
// Z.RIP keeps ".RIP"; stems "A.B" and "A" do not clash.
TEST(PngDisplay, NamesThatDifferOnlyInTheirExtensionKeepIt) {
  const std::vector<std::string> run{"X.RIP", "x.txt", "Y.RIP", "Y.RIP", "Z", "Z.RIP", "A.B.RIP", "A.RIP", "C.RIP"};
  const struct {
    const char* found;
    const char* png;
  } cases[] = {{"X.RIP", "X.RIP.png"}, {"x.txt", "x.txt.png"}, {"Y.RIP", "Y.png"},  // found twice: one file
               {"Z", "Z.png"},         {"Z.RIP", "Z.RIP.png"}, {"A.B.RIP", "A.B.png"},
               {"A.RIP", "A.png"},     {"C.RIP", "C.png"}};
  std::ostringstream errors;
  scenova::PngOutput output("out", errors);
  output.planNames(run);
  for (const auto& c : cases) EXPECT_EQ(output.pictureName(c.found), c.png) << c.found;
}

TEST(PngDisplay, WritesEachPictureWithoutTheStatusLineAndNeverWaits) {
  TempDir dir;
  dir.write("A.RIP", "!|S0104|B00000A0A\n");  // a red 11 x 11 bar at the top left
  dir.write("B.RIP", "");
  std::ostringstream errors;
  scenova::PngOutput display(dir.file("png"), errors);
  // The output is built before its directory exists, so only the writes need it.
  std::filesystem::create_directory(dir.file("png"));
  // Both matches count, the empty B.RIP too.
  EXPECT_EQ(viewAsPng(dir.dir() + "*.RIP", display), 2);
  EXPECT_EQ(errors.str(), "");
  EXPECT_FALSE(display.anyFailed());
  bgi::Framebuffer a, b;
  ASSERT_TRUE(testing_support::readIndexedPng(dir.file("png/A.png"), &a));
  ASSERT_TRUE(testing_support::readIndexedPng(dir.file("png/B.png"), &b));
  // Colour 4 inside the bar; (11,11) lies just past an 11 x 11 bar that starts at (0,0).
  EXPECT_EQ(a.at(5, 5), 4);
  EXPECT_EQ(a.at(11, 11), 0);
  // The empty file's picture stays black from row 330 down, where the status line's baseline of
  // 348 would put its text.
  for (int y = 330; y < bgi::kScreenHeight; ++y)
    for (int x = 0; x < bgi::kScreenWidth; ++x) ASSERT_EQ(b.at(x, y), 0) << x << "," << y;
}

// Writes into a directory that does not exist fail; each failure names its picture on errors, and
// the loop still visits both files.
TEST(PngDisplay, AFailedWriteIsReportedAndTheRunGoesOn) {
  TempDir dir;
  dir.write("A.RIP", "");
  dir.write("B.RIP", "");
  std::ostringstream errors;
  scenova::PngOutput display(dir.file("missing"), errors);
  EXPECT_EQ(viewAsPng(dir.dir() + "*.RIP", display), 2);
  EXPECT_NE(errors.str().find("A.png"), std::string::npos);
  EXPECT_NE(errors.str().find("B.png"), std::string::npos);
  EXPECT_TRUE(display.anyFailed());
}

}  // namespace
