// Level-0 *: everything back to how a terminal starts a scene.
#include "viewer/extended/extended_commands.h"
#include "viewer/extended/text_window_ops.h"

namespace scenova {

// The graphics library's own defaults (colour 15, solid fill in 15, solid thin lines, font 0 at
// size 1, copy mode, position 0,0), the start palette, the whole screen for graphics and text.
void commandResetWindows(ViewerContext& ctx, const ScriptCommand&) {
  bgi::GraphicsDevice& dev = ctx.device;
  dev.setviewport(0, 0, bgi::kMaxX, bgi::kMaxY, 1);
  dev.cleardevice();
  bgi::palettetype start;
  start.colors = bgi::kDefaultEgaPalette;
  dev.setallpalette(&start);
  dev.setcolor(15);
  dev.setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  dev.setfillstyle(bgi::SOLID_FILL, 15);
  dev.settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  dev.settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  dev.setwritemode(bgi::COPY_PUT);
  ctx.scriptWriteMode = 0;
  dev.moveto(0, 0);
  ctx.clipboard.release();
  resetTextWindow(ctx.extended.textWindow);
  ctx.extended.textBlock = TextBlock{};
  ctx.extended.mouseRegions.clear();
}

}  // namespace scenova
