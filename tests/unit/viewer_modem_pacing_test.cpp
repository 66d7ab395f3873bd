// The modem's pace (--baud in a window), driven by a clock the test turns: each command's frame is
// shown as it lands and the run waits until its bytes have arrived; a key finishes the file at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "viewer/app/modem_pacing.h"
#include "viewer/output/modem/modem_line.h"

namespace {

using scenova::FrameView;

constexpr int kBaud = 300;  // 30 bytes a second
constexpr int64_t kSecond = 1'000'000;

int64_t dueAfter(int64_t bytes) { return scenova::modemMicros(bytes, kBaud); }

struct TestClock final : scenova::WallClock {
  int64_t now = 5 * kSecond;  // any start
  int64_t nowMicros() const override { return now; }
};

// The shown output: records when each frame came and whether it said it had changed all over.
struct ShownOutput final : scenova::FrameSink {
  explicit ShownOutput(const TestClock& clock) : clock(clock) {}
  bool wantsCommandFrame() override { return wants; }
  void commandDrawn(const FrameView& frame) override {
    shown.push_back({frame.arrived, clock.now, frame.changed.left == 0 && frame.changed.right == 639});
  }
  bool stopRequested() const override { return stop; }

  struct Shown {
    int64_t arrived, at;
    bool whole;
  };
  const TestClock& clock;
  bool wants = false;  // the output's own wish (the window: now and then)
  bool stop = false;
  std::vector<Shown> shown;
};

// The user: keys typed at given times; a wait moves the clock on, ending early at a key.
struct User final : scenova::KeySource {
  explicit User(TestClock& clock) : clock(clock) {}
  int readKey() override { return ' '; }
  void drawingStarted() override { ++drawings; }
  bool keyWhileDrawing(int waitMs) override {
    const int64_t until = clock.now + int64_t{waitMs} * 1000;
    const bool keyDue = next < keyTimes.size() && keyTimes[next] <= until;
    clock.now = keyDue ? std::max(clock.now, keyTimes[next]) : until;
    if (keyDue) ++next;
    return keyDue;
  }

  TestClock& clock;
  std::vector<int64_t> keyTimes;
  size_t next = 0;
  int drawings = 0;
};

struct Pacing {
  TestClock clock;
  User user{clock};
  ShownOutput* shown = nullptr;
  std::unique_ptr<scenova::ModemPacing> pacing;
  std::vector<uint8_t> pixels = std::vector<uint8_t>(scenova::kFrameWidth * scenova::kFrameHeight);
  const std::string path = "A.RIP";

  Pacing() {
    auto output = std::make_unique<ShownOutput>(clock);
    shown = output.get();
    pacing = std::make_unique<scenova::ModemPacing>(std::move(output), user, clock, kBaud);
  }
  void start() { pacing->fileStarted({"A.RIP", path, ""}); }
  // One command drawn with `arrived` bytes taken; whether a frame was asked for.
  bool command(int64_t arrived, scenova::ScreenRect changed = {10, 10, 20, 20}) {
    if (!pacing->wantsCommandFrame()) return false;
    const FrameView frame{
        std::span<const uint8_t, scenova::kFrameWidth * scenova::kFrameHeight>(pixels.data(), pixels.size()),
        {},
        changed,
        arrived};
    pacing->commandDrawn(frame);
    return true;
  }
};

TEST(ModemPacing, EachFrameIsShownAsItLandsThenTheRunWaitsForItsBytes) {
  Pacing p;
  p.start();
  const int64_t start = p.clock.now;
  EXPECT_EQ(p.user.drawings, 1);
  for (const int64_t arrived : {15, 30, 90}) {
    const int64_t shownAt = p.clock.now;
    ASSERT_TRUE(p.command(arrived));
    ASSERT_FALSE(p.shown->shown.empty());
    EXPECT_EQ(p.shown->shown.back().arrived, arrived);
    EXPECT_EQ(p.shown->shown.back().at, shownAt);  // shown before the wait
    // The wait ends once the bytes are in, and not a millisecond later.
    EXPECT_GE(p.clock.now, start + dueAfter(arrived)) << arrived;
    EXPECT_LT(p.clock.now, start + dueAfter(arrived) + 1000) << arrived;
  }
  EXPECT_EQ(p.shown->shown.size(), 3u);
}

TEST(ModemPacing, BehindTheLineFramesAreShownOnlyAsTheOutputAsksAndNothingWaits) {
  Pacing p;
  p.start();
  p.clock.now += 10 * kSecond;  // a slow machine: every byte is late
  const int64_t late = p.clock.now;
  EXPECT_TRUE(p.command(30));  // every command is offered while paced
  EXPECT_TRUE(p.shown->shown.empty());
  p.shown->wants = true;
  EXPECT_TRUE(p.command(60));
  EXPECT_EQ(p.clock.now, late);
  ASSERT_EQ(p.shown->shown.size(), 1u);
  EXPECT_TRUE(p.shown->shown[0].whole);  // the frame not shown had taken its changed area along
  p.clock.now += 10 * kSecond;
  EXPECT_TRUE(p.command(61, {1, 1, 2, 2}));
  ASSERT_EQ(p.shown->shown.size(), 2u);
  EXPECT_FALSE(p.shown->shown[1].whole);
}

TEST(ModemPacing, AKeyWhileDrawingFinishesTheFileAtOnceAndTheNextFileIsPacedAgain) {
  Pacing p;
  p.start();
  const int64_t start = p.clock.now;
  p.user.keyTimes = {start + kSecond / 2};
  EXPECT_TRUE(p.command(30));  // due after a second: the key cuts the wait at half a second
  EXPECT_EQ(p.clock.now, start + kSecond / 2);
  EXPECT_FALSE(p.command(3000));  // the rest at once, shown as the output asks
  p.shown->wants = true;
  EXPECT_TRUE(p.command(6000));
  EXPECT_EQ(p.clock.now, start + kSecond / 2);
  p.shown->wants = false;
  p.start();
  EXPECT_EQ(p.user.drawings, 2);
  const int64_t next = p.clock.now;
  EXPECT_TRUE(p.command(30));
  EXPECT_GE(p.clock.now, next + dueAfter(30));
}

TEST(ModemPacing, AStopAskedForByTheOutputEndsTheWaitingAtOnce) {
  Pacing p;
  p.start();
  p.shown->stop = true;
  p.shown->wants = true;
  const int64_t start = p.clock.now;
  EXPECT_TRUE(p.command(300));
  EXPECT_EQ(p.clock.now, start);
  EXPECT_TRUE(p.pacing->stopRequested());
}

}  // namespace
