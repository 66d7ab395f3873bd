// Level-0 lines and shapes. Each row takes an exact argument length; any other length is ignored.
#include "viewer/commands/shape_commands.h"

#include "viewer/core/meganum.h"

namespace scenova {

// Every field here is two characters, so a command's length is twice its field count: line style,
// line, rectangle, bar and fill ellipse have four fields (8), arc and pie slice five (10), ellipse
// and sector six (12), pixel two (4).
void commandLineStyle(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 8) return;
  // The user line pattern is a bit pattern: all 16 bits of the field go through as they stand.
  const auto pattern = static_cast<uint16_t>(longMegaNumAt(cmd.text, 2));
  // Offset 0 is the line style and offset 6 the thickness. Offsets 2 to 5 are the four-character
  // pattern read above, so a two-character read at 2 or 4 would split it.
  ctx.device.setlinestyle(megaNumAt(cmd.text, 0), pattern, megaNumAt(cmd.text, 6));
}

void commandLine(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 8) return;
  const char* t = cmd.text;
  ctx.device.line(megaNumAt(t, 0), megaNumAt(t, 2), megaNumAt(t, 4), megaNumAt(t, 6));
}

void commandRectangle(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 8) return;
  const char* t = cmd.text;
  ctx.device.rectangle(megaNumAt(t, 0), megaNumAt(t, 2), megaNumAt(t, 4), megaNumAt(t, 6));
}

// Same layout as "R" (two corners), but the library fills the box with the fill style instead of
// outlining it.
void commandBar(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 8) return;
  const char* t = cmd.text;
  ctx.device.bar(megaNumAt(t, 0), megaNumAt(t, 2), megaNumAt(t, 4), megaNumAt(t, 6));
}

// Centre x, centre y, radius.
void commandCircle(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 6) return;
  const char* t = cmd.text;
  ctx.device.circle(megaNumAt(t, 0), megaNumAt(t, 2), megaNumAt(t, 4));
}

// Centre, start angle, end angle, radius: the BGI arc order.
void commandArc(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 10) return;
  const char* t = cmd.text;
  ctx.device.arc(megaNumAt(t, 0), megaNumAt(t, 2), megaNumAt(t, 4), megaNumAt(t, 6), megaNumAt(t, 8));
}

void commandPieSlice(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 10) return;
  const char* t = cmd.text;
  ctx.device.pieslice(megaNumAt(t, 0), megaNumAt(t, 2), megaNumAt(t, 4), megaNumAt(t, 6), megaNumAt(t, 8));
}

// Centre, start angle, end angle, x radius, y radius; "O" and "V" share it.
void commandEllipse(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 12) return;
  const char* t = cmd.text;
  ctx.device.ellipse(megaNumAt(t, 0), megaNumAt(t, 2), megaNumAt(t, 4), megaNumAt(t, 6), megaNumAt(t, 8),
                     megaNumAt(t, 10));
}

void commandSector(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 12) return;
  const char* t = cmd.text;
  ctx.device.sector(megaNumAt(t, 0), megaNumAt(t, 2), megaNumAt(t, 4), megaNumAt(t, 6), megaNumAt(t, 8),
                    megaNumAt(t, 10));
}

// Centre and the two radii only: the whole ellipse is filled, with no angles.
void commandFillEllipse(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 8) return;
  const char* t = cmd.text;
  ctx.device.fillellipse(megaNumAt(t, 0), megaNumAt(t, 2), megaNumAt(t, 4), megaNumAt(t, 6));
}

// No colour field: the pixel takes the current drawing colour, the one "c" last set.
void commandPixel(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 4) return;
  ctx.device.putpixel(megaNumAt(cmd.text, 0), megaNumAt(cmd.text, 2), ctx.device.getcolor());
}

}  // namespace scenova
