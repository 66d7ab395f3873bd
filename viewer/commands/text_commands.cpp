// Level-0 text. The text handed to the library is the argument's bytes up to its NUL.
#include "viewer/commands/text_commands.h"

#include <cstring>
#include <string_view>

#include "viewer/commands/meganum.h"

namespace scenova {

namespace {

// The stored bytes from `offset` on, ending at the first NUL (a NUL byte read from the file ends the text).
std::string_view textFrom(const ScriptCommand& cmd, uint16_t offset) {
  const char* start = cmd.text + offset;
  return std::string_view(start, strnlen(start, cmd.length - offset));
}

}  // namespace

// The library moves the current position past the text when it runs horizontally and left-justified.
void commandText(ViewerContext& ctx, const ScriptCommand& cmd) { ctx.device.outtext(textFrom(cmd, 0)); }

void commandTextAt(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length < 4) return;
  ctx.device.outtextxy(megaNumAt(cmd.text, 0), megaNumAt(cmd.text, 2), textFrom(cmd, 4));
}

// The last two characters are part of the format but carry nothing the viewer uses.
void commandTextStyle(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length < 8) return;
  ctx.device.settextstyle(megaNumAt(cmd.text, 0), megaNumAt(cmd.text, 2), megaNumAt(cmd.text, 4));
}

}  // namespace scenova
