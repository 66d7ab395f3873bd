// Level-0 *: the screen back to how a terminal starts a scene, and the colour each file starts in.
#include "viewer/extended/extended_commands.h"
#include "viewer/extended/extended_state.h"
#include "viewer/extended/text_window_ops.h"

namespace scenova {

// The graphics library's own defaults (solid fill in 15, font 0 at size 1, copy mode, position 0,0),
// the start palette, the whole screen for graphics and text. The drawing colour and the line style
// stay as the script left them: the reference screens draw after * with the colour and the dashed
// or thick line set before it.
void commandResetWindows(ViewerContext& ctx, const ScriptCommand&) {
  bgi::GraphicsDevice& dev = ctx.device;
  dev.setviewport(0, 0, bgi::kMaxX, bgi::kMaxY, 1);
  dev.cleardevice();
  bgi::palettetype start;
  start.colors = bgi::kDefaultEgaPalette;
  dev.setallpalette(&start);
  dev.setfillstyle(bgi::SOLID_FILL, 15);
  dev.settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  dev.settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  dev.setwritemode(bgi::COPY_PUT);
  ctx.scriptWriteMode = 0;
  dev.moveto(0, 0);
  ctx.clipboard.release();
  resetTextWindow(extendedOf(ctx).textWindow);
  extendedOf(ctx).textBlock = TextBlock{};
  extendedOf(ctx).mouseRegions.clear();
}

}  // namespace scenova
