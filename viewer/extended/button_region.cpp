// Level-1 U in the extended mode: the default button, and a mouse region for it when its style
// makes it a mouse button (flag 1024); it inverts when clicked if flag 2 is set, and would send
// its third text.
#include "viewer/buttons/button_commands.h"
#include "viewer/buttons/button_record.h"
#include "viewer/core/meganum.h"
#include "viewer/extended/extended_commands.h"
#include "viewer/extended/extended_state.h"

namespace scenova {

namespace {
constexpr uint16_t kMouseButton = 1024;
constexpr uint16_t kInvertable = 2;
constexpr uint16_t kResetAfterClick = 4;
}  // namespace

void commandButtonWithRegion(ViewerContext& ctx, const ScriptCommand& cmd) {
  commandButton(ctx, cmd);
  const ButtonStyle& style = ctx.buttonStyle;
  if (cmd.length < kButtonMinLength || (style.flags & kMouseButton) == 0) return;
  if (extendedOf(ctx).mouseRegions.size() >= ExtendedState::kMaxMouseRegions) return;
  const std::optional<ButtonRecord> button = parseButton(std::string_view(cmd.text, cmd.length), style, 0, 1);
  if (!button) return;
  MouseRegion region;
  region.number = -1;  // a button's, not an M's
  region.left = button->left;
  region.top = button->top;
  const bool sized = button->right != 0 || button->bottom != 0;
  region.right = sized ? button->right : megaNumAt(cmd.text, 4);
  region.bottom = sized ? button->bottom : megaNumAt(cmd.text, 6);
  region.invert = (style.flags & kInvertable) != 0;
  region.reset = (style.flags & kResetAfterClick) != 0;
  region.text = button->thirdText;
  extendedOf(ctx).mouseRegions.push_back(std::move(region));
}

}  // namespace scenova
