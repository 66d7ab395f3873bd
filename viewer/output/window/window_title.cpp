// The window title's text.
#include "viewer/output/window/window_title.h"

#include "viewer/output/sauce/display_text.h"

namespace scenova {

std::string windowTitle(std::string_view foundName, const std::string& credit) {
  std::string title = "Scenova - " + displayName(foundName);
  // An empty credit adds nothing, so a file without SAUCE gets only "Scenova - NAME".
  if (!credit.empty()) title += " - " + credit;
  return title;
}

}  // namespace scenova
