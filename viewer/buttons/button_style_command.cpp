// Level-1 B: sets every field of the button style, which then holds for the rest of the run.
#include "viewer/buttons/button_commands.h"

#include "viewer/core/meganum.h"

namespace scenova {

namespace {

constexpr uint16_t kButtonStyleLength = 36;  // characters 30 to 35 are not used

// The 8-bit fields keep the low 8 bits of their MegaNum.
int8_t signedByteAt(const char* text, int offset) { return static_cast<int8_t>(megaNumAt(text, offset)); }
uint8_t byteAt(const char* text, int offset) { return static_cast<uint8_t>(megaNumAt(text, offset)); }

}  // namespace

void commandButtonStyle(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != kButtonStyleLength) return;
  const char* t = cmd.text;
  ButtonStyle& style = ctx.buttonStyle;
  style.width = signedByteAt(t, 0);
  style.height = signedByteAt(t, 2);
  style.orientation = byteAt(t, 4);
  style.flags = static_cast<uint16_t>(longMegaNumAt(t, 6));  // all 16 bits
  style.bevelSize = signedByteAt(t, 10);
  style.labelColor = byteAt(t, 12);
  style.shadowColor = byteAt(t, 14);
  style.brightColor = byteAt(t, 16);
  style.darkColor = byteAt(t, 18);
  style.surfaceColor = byteAt(t, 20);
  style.groupNumber = byteAt(t, 22);
  style.labelFlags = byteAt(t, 24);
  style.underlineColor = byteAt(t, 26);
  style.cornerColor = byteAt(t, 28);
}

}  // namespace scenova
