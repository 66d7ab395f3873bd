// The file loop over real files, with an output that answers the waits from a list of key bytes
// and records what it was shown.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tests/unit/viewer_temp_dir.h"
#include "viewer/app/file_loop.h"

namespace {

using testing_support::TempDir;

class ScriptedDisplay final : public scenova::FrameSink, public scenova::KeySource {
 public:
  explicit ScriptedDisplay(std::deque<int> keys) : keys_(std::move(keys)) {}

  // The program's run over the mask, in a session of its own.
  int16_t view(const std::string& mask) { return scenova::viewMatchingFiles(session_, mask, *this, *this); }

  void scriptDrawn(const scenova::FrameView& /*frame*/, std::string_view name) override {
    drawn.emplace_back(name);
    states.push_back(session_.device().state());
    if (onDrawn) onDrawn(std::string(name));
  }
  int readKey() override {
    ++keysRead;
    if (keys_.empty()) return scenova::kKeysClosed;
    const int key = keys_.front();
    keys_.pop_front();
    return key;
  }

  std::vector<std::string> drawn;
  std::vector<bgi::DeviceState> states;  // as each script left the device, before the status line
  int keysRead = 0;
  std::function<void(const std::string&)> onDrawn;
  size_t keysLeft() const { return keys_.size(); }

 private:
  scenova::Session session_{"."};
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

TEST(FileLoop, DeleteThenNKeepsTheFileAnyOtherAnswerDeletesIt) {
  TempDir dir;
  for (const char* name : {"A.RIP", "B.RIP", "C.RIP", "D.RIP", "E.RIP"}) dir.write(name, "");
  ScriptedDisplay display({kDeleteKey[0], kDeleteKey[1], 'n',    // A stays
                           kDeleteKey[0], kDeleteKey[1], 'y',    // B goes
                           kDeleteKey[0], kDeleteKey[1], kEsc,   // C goes, and the run goes on
                           kDeleteKey[0], kDeleteKey[1], 'N',    // D stays
                           kDeleteKey[0], kDeleteKey[1], 13});   // E goes
  EXPECT_EQ(display.view(dir.dir() + "*.RIP"), 5);
  EXPECT_TRUE(dir.exists("A.RIP"));
  EXPECT_FALSE(dir.exists("B.RIP"));
  EXPECT_FALSE(dir.exists("C.RIP"));
  EXPECT_TRUE(dir.exists("D.RIP"));
  EXPECT_FALSE(dir.exists("E.RIP"));
}

TEST(FileLoop, AReadOnlyFileIsNotDeleted) {
  TempDir dir;
  ::chmod(dir.write("RO.RIP", "").c_str(), 0444);
  ScriptedDisplay display({kDeleteKey[0], kDeleteKey[1], 'y'});
  EXPECT_EQ(display.view(dir.dir() + "*.RIP"), 1);
  EXPECT_TRUE(dir.exists("RO.RIP"));
}

TEST(FileLoop, AnExtendedKeyAtThePromptDeletesAndIsReadWhole) {
  TempDir dir;
  dir.write("A.RIP", "");
  dir.write("B.RIP", "");
  dir.write("C.RIP", "");
  // Right arrow at the prompt: its scan code must not answer B's wait, so Esc ends at B.
  ScriptedDisplay display({kDeleteKey[0], kDeleteKey[1], 0, 77, kEsc, ' '});
  EXPECT_EQ(display.view(dir.dir() + "*.RIP"), 2);
  EXPECT_FALSE(dir.exists("A.RIP"));
  EXPECT_TRUE(dir.exists("B.RIP"));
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
