// What the file loop tells the outputs beyond the frames: which file starts (for titles, credits
// and animations), the delete prompt, and the modem clock following the bytes read.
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
  RecordingOutput(std::vector<int> keys, const scenova::ModemClock& clock) : keys_(std::move(keys)), clock_(clock) {}

  void fileStarted(std::string_view name, const std::string& path) override {
    calls.push_back("start " + std::string(name) + " " + path);
  }
  bool wantsCommandFrame() override { return true; }
  void commandDrawn(const scenova::FrameView& /*frame*/) override { bytesAtCommands.push_back(clock_.bytes()); }
  void scriptDrawn(const scenova::FrameView& /*frame*/, std::string_view name) override {
    calls.push_back("drawn " + std::string(name) + " at " + std::to_string(clock_.bytes()));
  }
  void deletePromptDrawn() override { calls.push_back("prompt"); }
  void waitingForKey(const scenova::FrameView& /*frame*/) override { calls.push_back("wait"); }
  int readKey() override { return next_ < keys_.size() ? keys_[next_++] : scenova::kKeysClosed; }

  std::vector<std::string> calls;
  std::vector<int64_t> bytesAtCommands;

 private:
  std::vector<int> keys_;
  size_t next_ = 0;
  const scenova::ModemClock& clock_;
};

TEST(FileLoopHooks, EachFileStartsThePromptIsToldAndTheClockFollowsTheReader) {
  TempDir dir;
  dir.write("A.RIP", "!|c0F|L00001010\r\n!|c01\r\n");  // carriage returns never reach the reader
  dir.write("B.RIP", "");
  scenova::Renderer renderer;
  scenova::ModemClock clock;
  RecordingOutput output({0, 83, 'n', ' '}, clock);
  const std::vector<std::string> masks{dir.dir() + "*.RIP"};
  std::ostringstream errors;
  EXPECT_EQ(scenova::viewMatchingFiles(renderer, masks, output, output, errors, &clock).fileCount, 2);
  EXPECT_EQ(errors.str(), "");
  EXPECT_EQ(output.calls,
            (std::vector<std::string>{"start A.RIP " + dir.file("A.RIP"), "drawn A.RIP at 22", "wait", "wait", "prompt",
                                      "wait", "start B.RIP " + dir.file("B.RIP"), "drawn B.RIP at 0", "wait"}));
  ASSERT_EQ(output.bytesAtCommands.size(), 3u);
  for (size_t i = 1; i < output.bytesAtCommands.size(); ++i)
    EXPECT_GT(output.bytesAtCommands[i], output.bytesAtCommands[i - 1]);
  EXPECT_LE(output.bytesAtCommands.back(), 22);
  EXPECT_EQ(clock.bytes(), 0);  // between files it follows nothing
}

}  // namespace
