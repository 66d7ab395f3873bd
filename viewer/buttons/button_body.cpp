// The body of a button: a filled bar, an icon file or the clipboard image. Image bodies take
// the button's extent from the image's own header.
#include "viewer/buttons/button_draw.h"

#include "viewer/images/icon_file.h"

namespace scenova {

namespace {

// Only the low 8 bits of each header word count, read as signed: an image wider than 128
// pixels wraps (150 wide gives width - 1 = 149, held as -107).
void takeImageSize(ButtonRecord& button, std::span<const uint8_t> block) {
  if (block.size() < 4) {
    button.style.width = button.style.height = 0;
    return;
  }
  button.style.width = static_cast<int8_t>(imageWidthWord(block) & 0xFF);
  button.style.height = static_cast<int8_t>(imageHeightWord(block) & 0xFF);
}

void drawIconBody(ViewerContext& ctx, ButtonRecord& button) {
  IconFile icon = loadIconFile(ctx.iconFolder, button.iconName, &ctx.iconListings);
  if (icon.outcome == IconLoad::NotOpened) {
    button.style.width = button.style.height = 0;
  } else if (icon.outcome == IconLoad::Loaded) {
    button.imageBuffer = std::move(icon.block);
    takeImageSize(button, button.imageBuffer);
    ctx.device.putimage(button.left, button.top, button.imageBuffer, bgi::OP_COPY);
    button.imageBuffer = {};
  }
  // Opened but not loaded: the style's own width and height stay.
}

void drawClipboardBody(ViewerContext& ctx, ButtonRecord& button) {
  if (!ctx.clipboard.held()) {
    button.style.width = button.style.height = 0;
    return;
  }
  ctx.device.putimage(button.left, button.top, ctx.clipboard.bytes, bgi::OP_COPY);
  takeImageSize(button, ctx.clipboard.bytes);
}

}  // namespace

void drawBody(ViewerContext& ctx, ButtonRecord& button) {
  if (button.has(ButtonFlag::kPlain)) {
    ctx.device.setfillstyle(bgi::SOLID_FILL, button.style.surfaceColor);
    ctx.device.bar(button.left, button.top, button.right, button.bottom);
    return;
  }
  if (button.has(ButtonFlag::kIcon)) {
    drawIconBody(ctx, button);
  } else if (button.has(ButtonFlag::kClipboard)) {
    drawClipboardBody(ctx, button);
  } else {
    // No body at all: the button is a point, and frames and label are placed from it.
    button.right = button.left;
    button.bottom = button.top;
    return;
  }
  button.right = wrap16(button.left + button.style.width);
  button.bottom = wrap16(button.top + button.style.height);
}

}  // namespace scenova
