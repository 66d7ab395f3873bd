// The frames lent after each command say which part of the screen the command drew on (as the
// device reports it), so that an output following the drawing need not look at the rest.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "viewer/script/session.h"

namespace {

struct Area {
  int left, top, right, bottom;
  bool operator==(const Area&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Area& a) {
    return out << a.left << "," << a.top << "-" << a.right << "," << a.bottom;
  }
};

class AreaRecorder final : public scenova::FrameSink {
 public:
  bool wantsCommandFrame() override { return true; }
  void commandDrawn(const scenova::FrameView& frame) override {
    const scenova::ScreenRect& r = frame.changed;
    areas.push_back(r.empty() ? Area{0, 0, -1, -1} : Area{r.left, r.top, r.right, r.bottom});
  }
  std::vector<Area> areas;
};

TEST(CommandFrames, EachCommandsFrameCarriesTheAreaItDrewOn) {
  scenova::Session session(".");
  session.device().takeChanged();  // the start-up's clear
  // A colour, a line (0,0)-(36,36), a colour again, a pixel at (72,37), a palette entry, the view erased.
  scenova::MemorySource script("!|c0F|L00001010|c01|X2011|a0102|E\n");
  AreaRecorder recorder;
  session.drawCommands(script, &recorder);
  const Area nothing{0, 0, -1, -1}, screen{0, 0, 639, 349};
  EXPECT_EQ(recorder.areas, (std::vector<Area>{nothing, {0, 0, 36, 36}, nothing, {72, 37, 72, 37}, screen, screen}));
}

}  // namespace
