// The front door: the DOS text rules, the byte budget of playback, the frames offered, both modes,
// and the C form the browser calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/output/frame_sink.h"
#include "viewer/render/render.h"
#include "viewer/render/scenova_render.h"

namespace {

// Two horizontal lines in colour 15: at y 10 and at y 20.
constexpr std::string_view kTwoLines = "!|c0F|L0A0A1E0A|L0A0K1E0K\n";
constexpr int kFirstLineEnd = 15;  // "!|c0F|L0A0A1E0A": the first line's command ends here

int pixelAt(const scenova::FrameView& frame, int x, int y) { return frame.pixels[y * scenova::kFrameWidth + x]; }

struct BudgetCase {
  std::optional<uint64_t> budget;
  bool firstDrawn, secondDrawn;
};

TEST(RenderDoor, ABudgetDrawsOnlyTheFirstBytesOfTheText) {
  const BudgetCase cases[] = {
      {std::nullopt, true, true},
      {kFirstLineEnd, true, false},  // the terminator not yet read: the command still ends at the text's end
      {6, false, false},             // mid-way through the colour command
      {0, false, false},
  };
  for (const BudgetCase& c : cases) {
    scenova::Renderer renderer({.byteBudget = c.budget});
    const scenova::FrameView frame = renderer.render(kTwoLines);
    EXPECT_EQ(pixelAt(frame, 20, 10) == 15, c.firstDrawn) << c.budget.value_or(999);
    EXPECT_EQ(pixelAt(frame, 20, 20) == 15, c.secondDrawn) << c.budget.value_or(999);
    EXPECT_EQ(renderer.bytesDrawn(), c.budget.value_or(kTwoLines.size()));
  }
}

TEST(RenderDoor, ReadsTheBytesByTheDosTextRules) {
  scenova::Renderer renderer;
  // The carriage return inside the argument is dropped; Ctrl-Z ends the text before the second line.
  const scenova::FrameView frame = renderer.render(std::string("!|c0F|L0A0A1E\r0A\n\x1a!|L0A0K1E0K\n"));
  EXPECT_EQ(pixelAt(frame, 20, 10), 15);
  EXPECT_EQ(pixelAt(frame, 20, 20), 0);
  EXPECT_EQ(renderer.bytesDrawn(), 16u);  // "!|c0F|L0A0A1E0A\n"
}

TEST(RenderDoor, TheModeChoosesTheCommands) {
  const std::string polyline = "!|c0F|l020A0A1E0A\n";  // l: only the extended mode draws it
  scenova::Renderer plain;
  scenova::Renderer extended({.mode = scenova::RenderMode::kExtended});
  EXPECT_EQ(pixelAt(plain.render(polyline), 20, 10), 0);
  EXPECT_EQ(pixelAt(extended.render(polyline), 20, 10), 15);
  ASSERT_NE(plain.mode(), nullptr);  // the default mode counts what it left out
  EXPECT_NE(plain.mode()->takeFileNote("A.RIP"), "");
  EXPECT_TRUE(extended.mode()->answersMouse());
}

class CountingFrames final : public scenova::FrameSink {
 public:
  bool wantsCommandFrame() override { return true; }
  void commandDrawn(const scenova::FrameView&) override { ++frames; }
  int frames = 0;
};

TEST(RenderDoor, TheSinkIsOfferedAFrameAfterEveryCommand) {
  CountingFrames frames;
  scenova::Renderer renderer({.frames = &frames});
  renderer.render(kTwoLines);
  EXPECT_EQ(frames.frames, 3);
}

TEST(RenderDoor, TheCFormGivesTheRenderersPictureAsRgba) {
  for (const int mode : {SCENOVA_DEFAULT, SCENOVA_EXTENDED}) {
    for (const uint64_t budget : {uint64_t{SCENOVA_WHOLE_TEXT}, uint64_t{kFirstLineEnd}}) {
      std::vector<uint8_t> rgba(SCENOVA_WIDTH * SCENOVA_HEIGHT * 4);
      const auto* bytes = reinterpret_cast<const uint8_t*>(kTwoLines.data());
      const uint64_t drawn = scenova_render_rgba(bytes, kTwoLines.size(), mode, budget, nullptr, rgba.data());
      scenova::RenderOptions options{.mode = mode == SCENOVA_EXTENDED ? scenova::RenderMode::kExtended
                                                                      : scenova::RenderMode::kDefault};
      if (budget != SCENOVA_WHOLE_TEXT) options.byteBudget = budget;
      scenova::Renderer renderer(options);
      const scenova::FrameView frame = renderer.render(kTwoLines);
      EXPECT_EQ(drawn, renderer.bytesDrawn());
      int differing = 0;
      for (size_t i = 0; i < frame.pixels.size(); ++i) {
        const uint32_t rgb = frame.rgb[frame.pixels[i]];
        const uint32_t got = uint32_t{rgba[i * 4]} << 16 | uint32_t{rgba[i * 4 + 1]} << 8 | rgba[i * 4 + 2];
        differing += got != rgb || rgba[i * 4 + 3] != 255;
      }
      EXPECT_EQ(differing, 0) << mode << " " << budget;
      EXPECT_EQ(pixelAt(frame, 20, 20) == 15, budget == SCENOVA_WHOLE_TEXT);
    }
  }
}

}  // namespace
