// Level-0 l: an open polyline, in the current colour, line style, thickness and write mode.
#include <cstddef>
#include <memory>
#include <new>

#include "viewer/core/meganum.h"
#include "viewer/extended/extended_commands.h"

namespace scenova {

// A count n, then n points of four characters: length 2 + 4n, as P reads it; n of 0 or 1 draws
// nothing. Unlike P, the last point is not joined to the first.
void commandPolyline(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length < 2 || (cmd.length - 2) % 4 != 0) return;
  const int present = (cmd.length - 2) / 4;
  const int16_t count = megaNumAt(cmd.text, 0);
  if (count < 2 || count > present) return;
  std::unique_ptr<int16_t[]> points(new (std::nothrow) int16_t[2 * static_cast<std::size_t>(count)]);
  if (!points) return;
  for (int i = 0; i < count; ++i) {
    points[2 * static_cast<std::size_t>(i)] = megaNumAt(cmd.text, 2 + 4 * i);
    points[2 * static_cast<std::size_t>(i) + 1] = megaNumAt(cmd.text, 4 + 4 * i);
  }
  ctx.device.drawpoly(count, points.get());
}

}  // namespace scenova
