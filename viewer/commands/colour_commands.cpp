// Level-0 colours, palette and write mode. The write mode is kept in the context as well, because
// the library cannot report it and buttons must put it back.
#include "viewer/commands/colour_commands.h"

#include "viewer/core/meganum.h"

namespace scenova {

namespace {

// A field that may be written with one character or two; false for any other length.
bool shortField(const ScriptCommand& cmd, int16_t& value) {
  if (cmd.length == 1)
    value = oneCharFieldAt(cmd.text, 0);
  else if (cmd.length == 2)
    value = megaNumAt(cmd.text, 0);
  else
    return false;
  return true;
}

}  // namespace

void commandColour(ViewerContext& ctx, const ScriptCommand& cmd) {
  int16_t colour = 0;
  if (shortField(cmd, colour)) ctx.device.setcolor(colour);
}

void commandPalette(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 32) return;
  bgi::palettetype palette;
  palette.size = bgi::kMaxColors;
  for (int i = 0; i < bgi::kMaxColors; ++i) {
    palette.colors[static_cast<std::size_t>(i)] =
        static_cast<int8_t>(megaNumAt(cmd.text, 2 * i));  // low 8 bits, signed
  }
  ctx.device.setallpalette(&palette);
}

void commandPaletteEntry(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 4) return;
  ctx.device.setpalette(megaNumAt(cmd.text, 0), megaNumAt(cmd.text, 2));
}

// With a length other than 1 or 2 the mode stays as it was but is still applied again.
void commandWriteMode(ViewerContext& ctx, const ScriptCommand& cmd) {
  int16_t mode = 0;
  if (shortField(cmd, mode)) ctx.scriptWriteMode = static_cast<int8_t>(mode);  // low 8 bits, signed
  ctx.device.setwritemode(ctx.scriptWriteMode);
}

// Clears the whole screen whatever the viewport, then does what "W" does with the same argument.
void commandClearScreen(ViewerContext& ctx, const ScriptCommand& cmd) {
  ctx.device.cleardevice();
  commandWriteMode(ctx, cmd);
}

}  // namespace scenova
