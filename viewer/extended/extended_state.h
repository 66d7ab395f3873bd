// What the extended mode keeps besides the default viewer's state: the text window, the text
// block being set, the mouse regions, and the file's time for $DATE$ and $TIME$. It hangs off the
// context as the mode's state; the default mode's counting of the extended letters is UsageState.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/core/viewer_context.h"
#include "viewer/extended/extended_usage.h"
#include "viewer/extended/mouse_response.h"
#include "viewer/extended/text_window.h"

namespace scenova {

// A level-1 M region: kept as data (and answered in the window), never drawn.
struct MouseRegion {
  int16_t number = 0;
  int16_t left = 0, top = 0, right = 0, bottom = 0;
  bool invert = false;  // inverted while the mouse button is held over it
  bool reset = false;   // would clear the screen when clicked
  std::string text;     // what a click would send
};

// A level-1 T block: t lines are set from its top, each below the last.
struct TextBlock {
  bool open = false;
  int16_t left = 0, top = 0, right = 0, bottom = 0;
  int16_t nextLine = 0;  // y of the next line's top
};

struct ExtendedState final : ModeState {
  static constexpr std::size_t kMaxMouseRegions = 128;

  TextWindow textWindow;
  TextBlock textBlock;
  std::vector<MouseRegion> mouseRegions;  // at most kMaxMouseRegions; later ones are dropped
  // $DATE$ (MM/DD/YY) and $TIME$ (HH:MM:SS) of the file being drawn; empty when not known,
  // and then the variables are drawn as written.
  std::string fileDate, fileTime;
  MouseAnswer mouse;  // the region held at the wait after a file

  // Before each file: the whole screen for text, no block, no regions; then drawing colour 15, as
  // a terminal started its scene. The file's time is set when the file is opened.
  void startFile(ViewerContext& ctx) override;
  void fileOpened(const std::string& path) override;  // its modification time, or none
  bool answersMouse() const override { return true; }
  void mousePressed(bgi::GraphicsDevice& device, int16_t x, int16_t y) override;
  const std::string* mouseReleased(bgi::GraphicsDevice& device) override;
};

// The extended mode's state of a context whose mode is the extended one (its handlers run only there).
inline ExtendedState& extendedOf(ViewerContext& ctx) { return static_cast<ExtendedState&>(*ctx.mode); }

// The default mode's own: the count of what only the extended mode would draw, for the line that says so.
struct UsageState final : ModeState {
  ExtendedUsage usage;
  std::string takeFileNote(std::string_view fileName) override;
};

inline UsageState& usageOf(ViewerContext& ctx) { return static_cast<UsageState&>(*ctx.mode); }

}  // namespace scenova
