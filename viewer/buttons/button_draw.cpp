// drawButton: the eight steps in their fixed order.
#include "viewer/buttons/button_draw.h"

namespace scenova {

void drawButton(ViewerContext& ctx, ButtonRecord& button) {
  bgi::GraphicsDevice& dev = ctx.device;
  // The body goes first because it can set right and bottom, which every later frame, label and
  // highlight step reads.
  drawBody(ctx, button);
  if (button.has(ButtonFlag::kChisel)) drawChiselFrame(dev, button);
  if (button.has(ButtonFlag::kSunken)) drawSunkenOutline(dev, button);
  if (button.has(ButtonFlag::kRecessed)) drawRecessedFrame(dev, button);
  if (button.has(ButtonFlag::kBevel)) drawBevel(dev, button);
  drawLabel(dev, button);
  if (button.selected()) drawHighlight(dev, ctx.iconFolder, button, &ctx.iconListings);
  // The stamp comes last so the clipboard captures the finished button with its frames, label and
  // highlight.
  if (button.has(ButtonFlag::kAutoStamp)) autoStamp(ctx, button);
}

}  // namespace scenova
