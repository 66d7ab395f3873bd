// The per-file reset, in the order the original program made its calls, then the mode's own start.
#include "viewer/script/file_reset.h"

namespace scenova {

void resetForFile(ViewerContext& ctx, const bgi::palettetype& startPalette) {
  bgi::GraphicsDevice& device = ctx.device;
  device.cleardevice();
  device.setcolor(0);
  device.setfillstyle(bgi::SOLID_FILL, 7);
  device.setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  device.settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  device.settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  device.setwritemode(bgi::COPY_PUT);
  ctx.scriptWriteMode = 0;
  device.setallpalette(&startPalette);
  if (ctx.mode) ctx.mode->startFile(ctx);
}

}  // namespace scenova
