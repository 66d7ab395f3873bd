// The run's sink list: every sink told of the file and the end, a command's frame only to those
// that asked for it, and a stop asked by any of them ends the drawing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "viewer/output/sink_list.h"

namespace {

// Records each call as text in a vector shared by both sinks, so the order of calls across the two
// is checked; whether it wants frames or asks to stop is fixed at construction.
struct Sink final : scenova::FrameSink {
  Sink(std::vector<std::string>& calls, std::string name, bool wants, bool stops)
      : calls(calls), name(std::move(name)), wants(wants), stops(stops) {}
  void fileStarted(const scenova::StartedFile& file) override {
    calls.push_back(name + " start " + std::string(file.foundName) + " " + file.credit);
  }
  bool wantsCommandFrame() override { return wants; }
  void commandDrawn(const scenova::FrameView& frame) override {
    calls.push_back(name + " frame at " + std::to_string(frame.arrived));
  }
  bool stopRequested() const override { return stops; }
  void scriptDrawn(const scenova::FrameView& /*frame*/, std::string_view foundName) override {
    calls.push_back(name + " drawn " + std::string(foundName));
  }

  // A reference to the test's vector, which is declared before the list so it outlives the sinks
  // the list owns.
  std::vector<std::string>& calls;
  std::string name;
  bool wants, stops;
};

TEST(SinkList, AllAreToldFramesGoToThoseThatAskAndAnyStopEndsTheDrawing) {
  const struct {
    // frames lists the lines expected from commandDrawn, and only from the sinks that want the
    // command frame.
    bool firstWants, secondWants, firstStops, secondStops;
    std::vector<std::string> frames;
  } cases[] = {
      {false, false, false, false, {}},
      {true, false, false, false, {"a frame at 7"}},
      {false, true, false, true, {"b frame at 7"}},
      {true, true, true, false, {"a frame at 7", "b frame at 7"}},
  };
  const std::vector<uint8_t> pixels(scenova::kFrameWidth * scenova::kFrameHeight);
  // The last value, 7, is the frame's arrived time, which the sinks print as "frame at 7".
  const scenova::FrameView frame{
      std::span<const uint8_t, scenova::kFrameWidth * scenova::kFrameHeight>(pixels.data(), pixels.size()), {}, {}, 7};
  const std::string path = "DIR/ART.RIP";
  for (const auto& c : cases) {
    std::vector<std::string> calls;
    scenova::SinkList list;
    list.add(std::make_unique<Sink>(calls, "a", c.firstWants, c.firstStops));
    list.add(std::make_unique<Sink>(calls, "b", c.secondWants, c.secondStops));
    list.fileStarted({"ART.RIP", path, "Night by Ann"});
    // The list wants the frame when any sink does, and commandDrawn is called only then.
    EXPECT_EQ(list.wantsCommandFrame(), !c.frames.empty());
    if (!c.frames.empty()) list.commandDrawn(frame);
    // A stop asked by either sink is a stop for the list; in the last case only the first asks,
    // yet both still hear scriptDrawn.
    EXPECT_EQ(list.stopRequested(), c.firstStops || c.secondStops);
    list.scriptDrawn(frame, "ART.RIP");
    // Both sinks are told of the file in the order they were added, then the frames come, then
    // both hear of the drawing's end.
    std::vector<std::string> expected{"a start ART.RIP Night by Ann", "b start ART.RIP Night by Ann"};
    expected.insert(expected.end(), c.frames.begin(), c.frames.end());
    expected.insert(expected.end(), {"a drawn ART.RIP", "b drawn ART.RIP"});
    EXPECT_EQ(calls, expected);
  }
}

}  // namespace
