// What follows the label: the highlight of a selected button (highlight icon or XOR bar) and
// the auto-stamp that captures the finished button.
#include "viewer/buttons/button_draw.h"

#include <algorithm>

#include "viewer/dos/icon_names.h"
#include "viewer/images/icon_file.h"

namespace scenova {

void xorBar(bgi::GraphicsDevice& dev, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
  const int16_t remembered = dev.getcolor();
  dev.setcolor(15);
  dev.setwritemode(bgi::XOR_PUT);
  // Rows that cannot reach the screen draw nothing, so the loop skips them; one row of margin
  // on each side lets a thick line style still touch the edge rows.
  bgi::viewporttype view;
  dev.getviewsettings(&view);
  int first = std::max<int>(y0, -view.top - 1);
  int last = std::min<int>(y1, bgi::kMaxY - view.top + 1);
  if (view.clip) {
    first = std::max(first, -1);
    last = std::min(last, view.bottom - view.top + 1);
  }
  for (int y = first; y <= last; ++y) dev.line(x0, static_cast<int16_t>(y), x1, static_cast<int16_t>(y));
  dev.setwritemode(bgi::COPY_PUT);
  dev.setcolor(remembered);
}

void drawHighlight(bgi::GraphicsDevice& dev, const std::filesystem::path& iconFolder, ButtonRecord& button,
                   FolderListings* listings) {
  if (button.has(ButtonFlag::kIcon) && button.has(ButtonFlag::kHotIcon)) {
    IconFile icon = loadIconFile(iconFolder, highlightIconName(button.iconName), listings);
    if (icon.outcome == IconLoad::Loaded) {
      button.imageBuffer = std::move(icon.block);
      dev.putimage(button.left, button.top, button.imageBuffer, bgi::OP_COPY);
      button.imageBuffer = {};
      return;
    }
    if (icon.outcome == IconLoad::OpenedNotLoaded) return;
    // Not opened: the bar stands in for the missing highlight icon.
  }
  const int b = bevelOf(button);
  xorBar(dev, wrap16(button.left - b), wrap16(button.top - b), wrap16(button.right + b), wrap16(button.bottom + b));
}

void autoStamp(ViewerContext& ctx, const ButtonRecord& button) {
  const int m = bevelOf(button) + recessOf(button);
  const int16_t x0 = wrap16(button.left - m), y0 = wrap16(button.top - m);
  const int16_t x1 = wrap16(button.right + m), y1 = wrap16(button.bottom + m);
  if (!ctx.clipboard.resize(ctx.device.imagesize(x0, y0, x1, y1))) return;
  ctx.device.getimage(x0, y0, x1, y1, ctx.clipboard.bytes);
}

}  // namespace scenova
