// Level-1 C (capture), P (paste) and I (icon).
#include "viewer/images/image_commands.h"

#include <span>

#include "viewer/core/meganum.h"
#include "viewer/images/icon_file.h"

namespace scenova {

namespace {

// Commands of exactly this length are captured; the corners are read as four two-character numbers
// at offsets 0, 2, 4 and 6.
constexpr uint16_t kCaptureLength = 9;
constexpr uint16_t kPasteLength = 7;
// The icon's file name starts here, after x, y and mode at offsets 0, 2 and 4 and a one-character
// field at 6.
constexpr uint16_t kIconNameOffset = 9;

// putimage knows copy, XOR, OR, AND and inverted copy; any other mode draws nothing.
bool isPutMode(int16_t mode) { return mode >= bgi::OP_COPY && mode <= bgi::OP_NOT; }

}  // namespace

void commandCapture(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != kCaptureLength) return;
  const int16_t x0 = megaNumAt(cmd.text, 0), y0 = megaNumAt(cmd.text, 2);
  const int16_t x1 = megaNumAt(cmd.text, 4), y1 = megaNumAt(cmd.text, 6);
  // getimage is reached only after the clipboard is sized to what imagesize reports for the same
  // corners.
  if (!ctx.clipboard.resize(ctx.device.imagesize(x0, y0, x1, y1))) return;
  ctx.device.getimage(x0, y0, x1, y1, ctx.clipboard.bytes);
}

void commandPaste(ViewerContext& ctx, const ScriptCommand& cmd) {
  // A paste needs the exact length and a held image.
  if (cmd.length != kPasteLength || !ctx.clipboard.held()) return;
  const int16_t mode = megaNumAt(cmd.text, 4);
  if (!isPutMode(mode)) return;
  ctx.device.putimage(megaNumAt(cmd.text, 0), megaNumAt(cmd.text, 2), ctx.clipboard.bytes, mode);
}

void commandIcon(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length < kIconNameOffset) return;
  const IconFile icon = loadIconFile(ctx.iconFolder, cmd.textFrom(kIconNameOffset), &ctx.iconListings);
  if (icon.outcome != IconLoad::Loaded) return;
  // A nonzero field at 6 keeps the icon in the clipboard, and this comes before the mode check, so
  // it is kept even when the mode draws nothing.
  if (oneCharFieldAt(cmd.text, 6) != 0) ctx.clipboard.store(icon.block);
  const int16_t mode = megaNumAt(cmd.text, 4);
  if (isPutMode(mode)) ctx.device.putimage(megaNumAt(cmd.text, 0), megaNumAt(cmd.text, 2), icon.block, mode);
}

}  // namespace scenova
