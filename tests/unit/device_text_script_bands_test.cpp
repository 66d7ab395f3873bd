// The triplex script's heavy strokes: the classic screens show them as solid bands at size 6, 4-5
// pixels wide, where the face's strokes side by side alone stand 1.7 pixels apart; at sizes 1-5
// they show the strokes as they are. The stem of an "l" is measured across, line by line.
#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/device_text_support.h"

namespace {

constexpr int kTriplexScript = 7;

struct Across {
  int narrowest = 1000, widest = 0;
  int gaps = 0;  // unlit pixels between the first and last lit pixel of each line
};

// Draws "l" and measures the lines across its stem over the middle of its height (from a quarter
// down to five eighths, where the stem runs straight).
Across measureStem(int direction, int size) {
  bgi::BgiDevice device;
  device_text_test::start(device);
  device.settextstyle(kTriplexScript, static_cast<int16_t>(direction), static_cast<int16_t>(size));
  device.outtextxy(100, 100, "l");
  const device_text_test::Box box = device_text_test::inkBox(device);
  const bool vertical = direction == bgi::VERT_DIR;
  const int along0 = vertical ? box.left : box.top, along1 = vertical ? box.right : box.bottom;
  const int across0 = vertical ? box.top : box.left, across1 = vertical ? box.bottom : box.right;
  const int length = along1 - along0 + 1;
  Across out;
  for (int a = along0 + length / 4; a < along0 + length / 2 + length / 8; ++a) {
    // Vertical text runs upwards, its top to the left: the stem's lines are columns.
    std::vector<int> lit;
    for (int b = across0; b <= across1; ++b) {
      const int x = vertical ? (along0 + along1 - a) : b, y = vertical ? b : a;
      if (device.getpixel(static_cast<int16_t>(x), static_cast<int16_t>(y)) != 0) lit.push_back(b);
    }
    if (lit.empty()) continue;
    const int width = lit.back() - lit.front() + 1;
    out.narrowest = std::min(out.narrowest, width);
    out.widest = std::max(out.widest, width);
    out.gaps += width - static_cast<int>(lit.size());
  }
  return out;
}

TEST(DeviceTextScriptBands, HeavyStrokesAreSolidFromSizeSix) {
  struct Case {
    int direction, size, narrowest, widest;
  };
  const Case cases[] = {
      {bgi::HORIZ_DIR, 6, 4, 5},
      {bgi::VERT_DIR, 6, 3, 5},
      {bgi::HORIZ_DIR, 7, 4, 5},
  };
  for (const Case& c : cases) {
    const Across stem = measureStem(c.direction, c.size);
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << ", size " << c.size);
    EXPECT_GE(stem.narrowest, c.narrowest);
    EXPECT_LE(stem.widest, c.widest);
    // A pixel or two may stay open where the face's strokes turn; three strokes with gaps
    // between them leave one or two a line.
    EXPECT_LE(stem.gaps, 2);
  }
}

TEST(DeviceTextScriptBands, SmallerSizesDrawTheStrokesAlone) {
  // At size 5 a Hershey unit spans 4/3 pixels and the strokes side by side part on some lines,
  // as the classic screens show them (MAIN5's "Battlefield BBS").
  const Across stem = measureStem(bgi::HORIZ_DIR, 5);
  EXPECT_GE(stem.gaps, 3);
  EXPECT_LE(stem.widest, 4);
}

}  // namespace
