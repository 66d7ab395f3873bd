// The run's one search: every mask's files, its case twins left out, and the loop drawing that list.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/viewer_temp_dir.h"
#include "viewer/app/file_loop.h"
#include "viewer/app/found_files.h"
#include "viewer/output/frame_sink.h"
#include "viewer/output/key_source.h"

namespace {

using testing_support::TempDir;

TEST(FoundFiles, EachMaskKeepsItsFilesTwinsAndDirectory) {
  TempDir dir;
  dir.write("B.RIP", "!|c0F\n");
  dir.write("A.RIP", "!|c0F\n");
  dir.write("a.rip", "!|c0F\n");  // one file to DOS with A.RIP
  const std::vector<std::string> masks{dir.dir() + "*.RIP", dir.dir() + "NONE*.X", dir.dir() + "B.RIP"};
  const scenova::FoundFiles found = scenova::findFiles(masks);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].mask, masks[0]);
  EXPECT_EQ(found[0].directory, dir.dir());
  ASSERT_EQ(found[0].files.size(), 2u);
  EXPECT_EQ(found[0].files[0].name, "A.RIP");
  EXPECT_EQ(found[0].files[0].size, 6u);
  ASSERT_EQ(found[0].leftOut.size(), 1u);
  EXPECT_EQ(found[0].leftOut[0].name, "a.rip");
  EXPECT_TRUE(found[1].files.empty());
  EXPECT_EQ(scenova::foundNames(found), (std::vector<std::string>{"A.RIP", "B.RIP", "B.RIP"}));
}

// The loop draws the list it is handed: a file that appears after the search is not shown, and the
// messages about a mask come when the loop reaches it.
TEST(FoundFiles, TheLoopDrawsTheListItIsHanded) {
  TempDir dir;
  dir.write("A.RIP", "!|c0F\n");
  const std::vector<std::string> masks{dir.dir() + "NONE*.X", dir.dir() + "*.RIP"};
  const scenova::FoundFiles found = scenova::findFiles(masks);
  dir.write("B.RIP", "!|c0F\n");
  scenova::Renderer renderer;
  scenova::FrameSink frames;
  scenova::NoWaitKeys keys;
  std::ostringstream errors;
  const scenova::RunSummary summary = scenova::viewMatchingFiles(renderer, found, frames, keys, errors);
  EXPECT_EQ(summary.fileCount, 1);
  EXPECT_EQ(summary.drawn, 1);
  EXPECT_EQ(summary.unmatchedMasks, (std::vector<std::string>{masks[0]}));
  EXPECT_NE(errors.str().find("NONE*.X"), std::string::npos);
}

}  // namespace
