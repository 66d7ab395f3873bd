// Level-1 M and K: mouse regions are kept as data; nothing is drawn for them.
#include "viewer/core/meganum.h"
#include "viewer/extended/extended_commands.h"
#include "viewer/extended/extended_state.h"

namespace scenova {

namespace {
constexpr uint16_t kTextOffset = 17;  // number, four corners, two flags, five reserved characters
}

void commandMouseRegion(ViewerContext& ctx, const ScriptCommand& cmd) {
  if (cmd.length < kTextOffset) return;
  std::vector<MouseRegion>& regions = extendedOf(ctx).mouseRegions;
  if (regions.size() >= ExtendedState::kMaxMouseRegions) return;
  const char* t = cmd.text;
  MouseRegion region;
  region.number = megaNumAt(t, 0);
  region.left = megaNumAt(t, 2);
  region.top = megaNumAt(t, 4);
  region.right = megaNumAt(t, 6);
  region.bottom = megaNumAt(t, 8);
  region.invert = oneCharFieldAt(t, 10) == 1;
  region.reset = oneCharFieldAt(t, 11) == 1;
  region.text.assign(t + kTextOffset, cmd.length - kTextOffset);
  regions.push_back(std::move(region));
}

void commandKillRegions(ViewerContext& ctx, const ScriptCommand&) { extendedOf(ctx).mouseRegions.clear(); }

}  // namespace scenova
