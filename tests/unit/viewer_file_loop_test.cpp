// The file loop over real files, with an output that answers the waits from a list of key bytes
// and records what it was shown.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/viewer_temp_dir.h"
#include "viewer/app/file_loop.h"

namespace {

using testing_support::TempDir;

class ScriptedDisplay final : public scenova::FrameSink, public scenova::KeySource {
 public:
  explicit ScriptedDisplay(std::deque<int> keys) : keys_(std::move(keys)) {}

  // The program's run over the masks, in a session of its own.
  int16_t view(const std::string& mask) { return viewAll({mask}).fileCount; }
  scenova::RunSummary viewAll(const std::vector<std::string>& masks) {
    return scenova::viewMatchingFiles(renderer_, masks, *this, *this, errors);
  }

  void scriptDrawn(const scenova::FrameView& /*frame*/, std::string_view name) override {
    drawn.emplace_back(name);
    states.push_back(renderer_.device().state());
    if (onDrawn) onDrawn(std::string(name));
  }
  int readKey() override {
    ++keysRead;
    if (keys_.empty()) return scenova::kKeysClosed;
    const int key = keys_.front();
    keys_.pop_front();
    return key;
  }

  std::ostringstream errors;
  std::vector<std::string> drawn;
  std::vector<bgi::DeviceState> states;  // as each script left the device, before the status line
  int keysRead = 0;
  std::function<void(const std::string&)> onDrawn;
  size_t keysLeft() const { return keys_.size(); }

 private:
  scenova::Renderer renderer_;
  std::deque<int> keys_;
};

constexpr int kEsc = 27;
constexpr int kDeleteKey[] = {0, 83};

TEST(FileLoop, EscAtTheThirdOfFiveFiles) {
  TempDir dir;
  for (const char* name : {"1.RIP", "2.RIP", "3.RIP", "4.RIP", "5.RIP"}) dir.write(name, "!|c0F\n");
  ScriptedDisplay display({' ', 13, kEsc, ' ', ' '});
  EXPECT_EQ(display.view(dir.dir() + "*.RIP"), 3);
  EXPECT_EQ(display.drawn, (std::vector<std::string>{"1.RIP", "2.RIP", "3.RIP"}));
  EXPECT_EQ(display.keysLeft(), 2u);
}

TEST(FileLoop, EachFileStartsFromTheResetState) {
  TempDir dir;
  // A: XOR writing, palette entry 15 black, a small clipped viewport. B: nothing at all.
  dir.write("A.RIP", "!|W01|a0F00|v0A0A1414\n");
  dir.write("B.RIP", "");
  dir.write("C.RIP", "");
  ScriptedDisplay display({' ', ' ', ' '});
  EXPECT_EQ(display.view(dir.dir() + "*.RIP"), 3);
  ASSERT_EQ(display.states.size(), 3u);
  const bgi::DeviceState& a = display.states[0];
  EXPECT_EQ(a.writeMode, bgi::XOR_PUT);
  EXPECT_EQ(a.palette.colors[15], 0);
  EXPECT_EQ(a.viewport.right, 40);
  const bgi::DeviceState& b = display.states[1];
  EXPECT_EQ(b.writeMode, bgi::COPY_PUT);
  EXPECT_EQ(b.palette.colors, bgi::kDefaultEgaPalette);
  EXPECT_EQ(b.color, 0);
  EXPECT_EQ(b.fill.pattern, bgi::SOLID_FILL);
  EXPECT_EQ(b.fill.color, 7);
  EXPECT_EQ(b.text.vert, bgi::TOP_TEXT);
  // The viewport the status line left: the whole screen with clipping off.
  EXPECT_EQ(b.viewport.left, 0);
  EXPECT_EQ(b.viewport.bottom, bgi::kMaxY);
  EXPECT_EQ(b.viewport.clip, 0);
}

TEST(FileLoop, TheFirstFileStartsWithClippingOn) {
  TempDir dir;
  dir.write("A.RIP", "");
  ScriptedDisplay display({' '});
  display.view(dir.dir() + "*.RIP");
  ASSERT_EQ(display.states.size(), 1u);
  EXPECT_EQ(display.states[0].viewport.clip, 1);
}

TEST(FileLoop, NothingMatches) {
  TempDir dir;
  ScriptedDisplay display({});
  EXPECT_EQ(display.view(dir.dir() + "*.RIP"), 0);
  EXPECT_EQ(display.keysRead, 0);
}

TEST(FileLoop, OnlyYAndEnterAtTheDeletePromptDelete) {
  const struct {
    std::vector<int> answer;
    bool erased;
  } cases[] = {
      {{'y'}, true},   {{'Y'}, true},  {{13}, true},   {{'n'}, false},   {{'N'}, false},
      {{kEsc}, false}, {{' '}, false}, {{'x'}, false}, {{0, 77}, false},  // an arrow key, read whole
  };
  for (const auto& c : cases) {
    TempDir dir;
    dir.write("A.RIP", "");
    dir.write("B.RIP", "");
    std::deque<int> keys{kDeleteKey[0], kDeleteKey[1]};
    keys.insert(keys.end(), c.answer.begin(), c.answer.end());
    keys.push_back(kEsc);  // B's wait: the prompt's answer was read whole and the run went on
    ScriptedDisplay display(keys);
    EXPECT_EQ(display.view(dir.dir() + "*.RIP"), 2) << c.answer[0];
    EXPECT_EQ(dir.exists("A.RIP"), !c.erased) << c.answer[0];
    EXPECT_TRUE(dir.exists("B.RIP"));
  }
}

TEST(FileLoop, AReadOnlyFileIsNotDeleted) {
  TempDir dir;
  ::chmod(dir.write("RO.RIP", "").c_str(), 0444);
  ScriptedDisplay display({kDeleteKey[0], kDeleteKey[1], 'y'});
  EXPECT_EQ(display.view(dir.dir() + "*.RIP"), 1);
  EXPECT_TRUE(dir.exists("RO.RIP"));
}

TEST(FileLoop, ExtendedKeysOtherThanDeleteMoveOn) {
  TempDir dir;
  dir.write("A.RIP", "");
  dir.write("B.RIP", "");
  ScriptedDisplay display({0, 72, 0, 59});
  EXPECT_EQ(display.view(dir.dir() + "*.RIP"), 2);
  EXPECT_TRUE(dir.exists("A.RIP"));
  EXPECT_EQ(display.keysLeft(), 0u);
}

TEST(FileLoop, AFileThatCannotBeOpenedCountsButIsNotShown) {
  TempDir dir;
  dir.write("A.RIP", "");
  dir.write("B.RIP", "");
  dir.write("C.RIP", "");
  ScriptedDisplay display({' ', ' ', ' '});
  // B vanishes after the search found it, so its open fails.
  display.onDrawn = [&](const std::string& name) {
    if (name == "A.RIP") std::filesystem::remove(dir.file("B.RIP"));
  };
  EXPECT_EQ(display.view(dir.dir() + "*.RIP"), 3);
  EXPECT_EQ(display.drawn, (std::vector<std::string>{"A.RIP", "C.RIP"}));
  EXPECT_EQ(display.keysRead, 2);
  EXPECT_EQ(display.errors.str(), "scenova: cannot open " + dir.dir() + "B.RIP: No such file or directory\n");
}

TEST(FileLoop, EveryMaskInTheOrderGivenOneCountOneEsc) {
  TempDir dir;
  for (const char* name : {"A.RIP", "B.RIP", "C.TXT", "D.TXT"}) dir.write(name, "");
  const std::string d = dir.dir();
  const struct {
    std::vector<std::string> masks;
    std::deque<int> keys;
    int16_t count;
    std::vector<std::string> drawn;
    std::vector<std::string> unmatched;
  } cases[] = {
      {{d + "*.TXT", d + "*.RIP"}, {' ', ' ', ' ', ' '}, 4, {"C.TXT", "D.TXT", "A.RIP", "B.RIP"}, {}},
      {{d + "B.RIP", d + "A.RIP"}, {' ', ' '}, 2, {"B.RIP", "A.RIP"}, {}},  // a plain name matches itself
      {{d + "*.RIP", d + "*.TXT"}, {' ', ' ', kEsc, ' '}, 3, {"A.RIP", "B.RIP", "C.TXT"}, {}},
      {{d + "*.NO", d + "A.RIP", d + "Z.RIP"}, {' '}, 1, {"A.RIP"}, {d + "*.NO", d + "Z.RIP"}},
  };
  for (const auto& c : cases) {
    ScriptedDisplay display(c.keys);
    const scenova::RunSummary summary = display.viewAll(c.masks);
    EXPECT_EQ(summary.fileCount, c.count);
    EXPECT_EQ(display.drawn, c.drawn);
    EXPECT_EQ(summary.unmatchedMasks, c.unmatched);
    std::string messages;
    for (const std::string& mask : c.unmatched) messages += "scenova: no file matches " + mask + "\n";
    EXPECT_EQ(display.errors.str(), messages);
  }
}

// A sink that asks to stop once it has been shown n commands, as the window does on Esc.
class StoppingDisplay final : public scenova::FrameSink, public scenova::KeySource {
 public:
  explicit StoppingDisplay(int stopAfter) : stopAfter_(stopAfter) {}
  bool wantsCommandFrame() override { return true; }
  void commandDrawn(const scenova::FrameView& /*frame*/) override { ++commands; }
  bool stopRequested() const override { return commands >= stopAfter_; }
  void scriptDrawn(const scenova::FrameView& /*frame*/, std::string_view /*name*/) override { ++scripts; }
  int readKey() override { return ' '; }
  int commands = 0, scripts = 0;

 private:
  int stopAfter_;
};

TEST(FileLoop, AStopAskedWhileDrawingEndsTheDrawingAndTheRun) {
  TempDir dir;
  std::string longScript;
  for (int i = 0; i < 1000; ++i) longScript += "!|c0F|L0A0AHH9F\n";
  dir.write("A.RIP", longScript);
  dir.write("B.RIP", longScript);
  StoppingDisplay display(5);
  scenova::Renderer renderer;
  std::ostringstream errors;
  const std::vector<std::string> masks{dir.dir() + "*.RIP"};
  const scenova::RunSummary summary = scenova::viewMatchingFiles(renderer, masks, display, display, errors);
  EXPECT_EQ(summary.fileCount, 1);  // the file being drawn counts
  EXPECT_EQ(display.commands, 5);   // no command after the stop
  EXPECT_EQ(display.scripts, 0);    // nor the status line and its wait
}

TEST(FileLoop, AClosedWindowEndsTheRunWithoutDeleting) {
  TempDir dir;
  dir.write("A.RIP", "");
  dir.write("B.RIP", "");
  ScriptedDisplay display({kDeleteKey[0], kDeleteKey[1]});  // then closed at the prompt
  EXPECT_EQ(display.view(dir.dir() + "*.RIP"), 1);
  EXPECT_TRUE(dir.exists("A.RIP"));
}

}  // namespace
