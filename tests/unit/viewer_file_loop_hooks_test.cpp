// What the file loop tells the outputs beyond the frames: which file starts (for titles, credits
// and animations) with the SAUCE record the run read, the delete prompt, and the count of bytes
// arrived that each frame carries.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/viewer_temp_dir.h"
#include "viewer/app/file_loop.h"

namespace {

using testing_support::TempDir;

// Records every call in order; answers the waits with keys from a list.
class RecordingOutput final : public scenova::FrameSink, public scenova::KeySource {
 public:
  explicit RecordingOutput(std::vector<int> keys) : keys_(std::move(keys)) {}

  void fileStarted(const scenova::StartedFile& file) override {
    calls.push_back("start " + std::string(file.foundName) + " " + file.path +
                    (file.credit.empty() ? "" : " credit " + file.credit));
  }
  bool wantsCommandFrame() override { return true; }
  void commandDrawn(const scenova::FrameView& frame) override { bytesAtCommands.push_back(frame.arrived); }
  void scriptDrawn(const scenova::FrameView& frame, std::string_view name) override {
    calls.push_back("drawn " + std::string(name) + " at " + std::to_string(frame.arrived));
  }
  void deletePromptDrawn() override { calls.push_back("prompt"); }
  void waitingForKey(const scenova::FrameView& /*frame*/) override { calls.push_back("wait"); }
  int readKey() override { return next_ < keys_.size() ? keys_[next_++] : scenova::kKeysClosed; }

  std::vector<std::string> calls;
  std::vector<int64_t> bytesAtCommands;

 private:
  std::vector<int> keys_;
  size_t next_ = 0;
};

// A SAUCE record behind a Ctrl-Z, as art tools write it.
std::string sauce(const std::string& title, const std::string& author) {
  std::string record = "SAUCE00" + title;
  record.resize(7 + 35, ' ');
  record += author;
  record.resize(128, ' ');
  return "\x1a" + record;
}

TEST(FileLoopHooks, EachFileStartsWithItsCreditsThePromptIsToldAndFramesCarryTheBytesArrived) {
  TempDir dir;
  dir.write("A.RIP", "!|c0F|L00001010\r\n!|c01\r\n" + sauce("Night", "Ann"));  // carriage returns never arrive
  dir.write("B.RIP", "");
  scenova::Renderer renderer;
  RecordingOutput output({0, 83, 'n', ' '});
  const std::vector<std::string> masks{dir.dir() + "*.RIP"};
  std::ostringstream errors;
  EXPECT_EQ(scenova::viewMatchingFiles(renderer, masks, output, output, errors).fileCount, 2);
  EXPECT_EQ(errors.str(), "");
  EXPECT_EQ(output.calls, (std::vector<std::string>{"start A.RIP " + dir.file("A.RIP") + " credit Night by Ann",
                                                    "drawn A.RIP at 22", "wait", "wait", "prompt", "wait",
                                                    "start B.RIP " + dir.file("B.RIP"), "drawn B.RIP at 0", "wait"}));
  ASSERT_EQ(output.bytesAtCommands.size(), 3u);
  for (size_t i = 1; i < output.bytesAtCommands.size(); ++i)
    EXPECT_GT(output.bytesAtCommands[i], output.bytesAtCommands[i - 1]);
  EXPECT_LE(output.bytesAtCommands.back(), 22);
}

}  // namespace
