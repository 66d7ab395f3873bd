// The calls of the per-file reset, the status line and the delete prompt, in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/recording_device.h"
#include "viewer/app/status_line.h"
#include "viewer/script/file_reset.h"

namespace {

using Calls = std::vector<std::string>;

// The status line sets its text style and a viewport over the whole 640 x 350 screen before
// drawing: name left-justified at x 1, size centred at x 320, both on baseline 348 in colour 15.
TEST(StatusLine, NameAtTheLeftSizeInTheCentreOverTheWholeScreen) {
  testing_support::RecordingDevice device;
  scenova::drawStatusLine(device, "TITLE.RIP", 2048);
  EXPECT_EQ(device.calls,
            (Calls{"settextstyle(0,0,1)", "setviewport(0,0,639,349,0)", "setcolor(15)", "settextjustify(0,0)",
                   "outtextxy(1,348,TITLE.RIP)", "settextjustify(1,0)", "outtextxy(320,348,2048)"}));
}

// The size is plain decimal at both ends of the 32-bit range; clear() empties the record so that
// back() is the second call's.
TEST(StatusLine, SizeWithoutSeparatorsOrPadding) {
  testing_support::RecordingDevice device;
  scenova::drawStatusLine(device, "A", 0);
  EXPECT_EQ(device.calls.back(), "outtextxy(320,348,0)");
  device.clear();
  scenova::drawStatusLine(device, "A", 4294967295u);
  EXPECT_EQ(device.calls.back(), "outtextxy(320,348,4294967295)");
}

// Only justification and text are set, right-justified at x 638 on the status line's baseline;
// colour, style and viewport are whatever the device holds.
TEST(StatusLine, DeletePromptAtTheRight) {
  testing_support::RecordingDevice device;
  scenova::drawDeletePrompt(device);
  EXPECT_EQ(device.calls, (Calls{"settextjustify(2,0)", "outtextxy(638,348,Delete file? [Y/n])"}));
}

// The reset clears the screen, restores drawing defaults and the given palette, and zeroes the
// script's write mode; no setviewport is called, and the user fill pattern is kept, its last entry
// still 8.
TEST(FileReset, ResetsDrawingStateButNotTheViewport) {
  testing_support::RecordingDevice device;
  scenova::ViewerContext ctx(device);
  ctx.scriptWriteMode = 1;
  ctx.userFillPattern = {1, 2, 3, 4, 5, 6, 7, 8};
  bgi::palettetype start{16, bgi::kDefaultEgaPalette};
  scenova::resetForFile(ctx, start);
  EXPECT_EQ(device.calls, (Calls{"cleardevice()", "setcolor(0)", "setfillstyle(1,7)", "setlinestyle(0,0,1)",
                                 "settextstyle(0,0,1)", "settextjustify(0,2)", "setwritemode(0)",
                                 "setallpalette(0,1,2,3,4,5,20,7,56,57,58,59,60,61,62,63)"}));
  EXPECT_EQ(ctx.scriptWriteMode, 0);
  EXPECT_EQ(ctx.userFillPattern[7], 8);
}

}  // namespace
