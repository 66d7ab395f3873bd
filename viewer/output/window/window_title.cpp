// The window title's text.
#include "viewer/output/window/window_title.h"

#include "viewer/output/sauce/display_text.h"

namespace scenova {

std::string windowTitle(std::string_view foundName, const std::optional<SauceRecord>& sauce) {
  std::string title = "Scenova - " + displayName(foundName);
  if (sauce && !sauceCredit(*sauce).empty()) title += " - " + sauceCredit(*sauce);
  return title;
}

}  // namespace scenova
