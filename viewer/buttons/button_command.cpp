// Level-1 U: one button defined, drawn and discarded, with the drawing settings saved before
// and put back after it.
#include "viewer/buttons/button_commands.h"

#include "viewer/buttons/button_draw.h"
#include "viewer/buttons/button_record.h"

namespace scenova {

namespace {

GraphicsStateSnapshot takeSnapshot(const bgi::GraphicsDevice& dev) {
  bgi::linesettingstype line;
  bgi::fillsettingstype fill;
  bgi::textsettingstype text;
  dev.getlinesettings(&line);
  dev.getfillsettings(&fill);
  dev.gettextsettings(&text);
  GraphicsStateSnapshot s;
  s.color = static_cast<uint8_t>(dev.getcolor());
  s.lineStyle = static_cast<uint8_t>(line.linestyle);
  s.lineThickness = static_cast<uint8_t>(line.thickness);
  s.fillColor = static_cast<uint8_t>(fill.color);
  s.fillPattern = static_cast<uint8_t>(fill.pattern);
  s.charSize = static_cast<uint8_t>(text.charsize);
  s.font = static_cast<uint8_t>(text.font);
  s.textDirection = static_cast<uint8_t>(text.direction);
  s.linePattern = line.upattern;
  s.x = dev.getx();
  s.y = dev.gety();
  return s;
}

// The write mode cannot be read back, so the script's own record of it is applied; the user
// fill pattern comes from the script's last "s", as the snapshot does not hold it.
void restoreSnapshot(ViewerContext& ctx) {
  bgi::GraphicsDevice& dev = ctx.device;
  const GraphicsStateSnapshot& s = ctx.snapshot;
  dev.setwritemode(ctx.scriptWriteMode);
  dev.setlinestyle(s.lineStyle, s.linePattern, s.lineThickness);
  dev.setfillstyle(s.fillPattern, s.fillColor);
  dev.settextstyle(s.font, s.textDirection, s.charSize);
  if (s.fillPattern == bgi::USER_FILL) dev.setfillpattern(ctx.userFillPattern.data(), s.fillColor);
  dev.moveto(s.x, s.y);
  dev.setcolor(s.color);
}

}  // namespace

void commandButton(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length < kButtonMinLength) return;
  ctx.snapshot = takeSnapshot(ctx.device);
  std::optional<ButtonRecord> button =
      parseButton(std::string_view(cmd.text, cmd.length), ctx.buttonStyle, ctx.snapshot.font, ctx.snapshot.charSize);
  if (button) drawButton(ctx, *button);
  button.reset();  // discarded: its texts are freed
  restoreSnapshot(ctx);
}

}  // namespace scenova
