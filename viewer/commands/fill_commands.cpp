// Level-0 fills and polygons. The polygon point list lives for one library call only.
#include "viewer/commands/fill_commands.h"

#include <cstddef>
#include <memory>
#include <new>

#include "viewer/core/meganum.h"

namespace scenova {

namespace {

// A polygon argument: a count at offset 0, then n points of 4 characters each.
struct PolygonArgument {
  int16_t count = 0;
  int points = 0;  // n, the points present in the text
};

// Length must be 2 + 4n; otherwise the command is ignored.
bool readPolygonArgument(const ScriptCommand& cmd, PolygonArgument& arg) {
  if (cmd.length < 2 || (cmd.length - 2) % 4 != 0) return false;
  arg.points = (cmd.length - 2) / 4;
  arg.count = megaNumAt(cmd.text, 0);
  return arg.count >= 0 && arg.count <= arg.points;
}

// Room for `slots` points, the first `count` of them read from the text; nullptr when none can be had.
std::unique_ptr<int16_t[]> buildPointList(const ScriptCommand& cmd, int count, int slots) {
  std::unique_ptr<int16_t[]> list(new (std::nothrow) int16_t[2 * static_cast<std::size_t>(slots)]);
  if (!list) return list;
  for (int i = 0; i < count; ++i) {
    const auto at = 2 * static_cast<std::size_t>(i);
    list[at] = megaNumAt(cmd.text, 2 + 4 * i);
    list[at + 1] = megaNumAt(cmd.text, 4 + 4 * i);
  }
  return list;
}

}  // namespace

void commandFloodFill(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 6) return;
  const char* t = cmd.text;
  ctx.device.floodfill(megaNumAt(t, 0), megaNumAt(t, 2), megaNumAt(t, 4));
}

void commandFillStyle(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 4) return;
  ctx.device.setfillstyle(megaNumAt(cmd.text, 0), megaNumAt(cmd.text, 2));
}

// The rows stay in the context for the whole run: buttons restore them after drawing.
void commandFillPattern(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length != 18) return;
  for (int row = 0; row < 8; ++row) {
    ctx.userFillPattern[static_cast<std::size_t>(row)] =
        static_cast<uint8_t>(megaNumAt(cmd.text, 2 * row));  // low 8 bits
  }
  ctx.device.setfillpattern(ctx.userFillPattern.data(), megaNumAt(cmd.text, 16));
}

// The outline is always closed: the first point is repeated after the last.
void commandPolygon(ViewerContext& ctx, const ScriptCommand& cmd) {
  PolygonArgument arg;
  if (!readPolygonArgument(cmd, arg) || arg.points < 1) return;
  // With count 0 the text still holds point 0, which becomes the list's only point.
  auto list = buildPointList(cmd, arg.count == 0 ? 1 : arg.count, arg.count + 1);
  if (!list) return;
  const auto end = 2 * static_cast<std::size_t>(arg.count);  // not negative: readPolygonArgument checked
  list[end] = list[0];
  list[end + 1] = list[1];
  ctx.device.drawpoly(static_cast<int16_t>(arg.count + 1), list.get());
}

void commandFillPolygon(ViewerContext& ctx, const ScriptCommand& cmd) {
  PolygonArgument arg;
  if (!readPolygonArgument(cmd, arg)) return;
  auto list = buildPointList(cmd, arg.count, arg.count);
  if (!list) return;
  ctx.device.fillpoly(arg.count, list.get());
}

}  // namespace scenova
