// What the extended mode keeps besides the default viewer's state: the text window, the text
// block being set, the mouse regions, and the file's time for $DATE$ and $TIME$.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/extended/extended_usage.h"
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

struct ExtendedState {
  static constexpr std::size_t kMaxMouseRegions = 128;

  TextWindow textWindow;
  TextBlock textBlock;
  std::vector<MouseRegion> mouseRegions;  // at most kMaxMouseRegions; later ones are dropped
  // $DATE$ (MM/DD/YY) and $TIME$ (HH:MM:SS) of the file being drawn; empty when not known,
  // and then the variables are drawn as written.
  std::string fileDate, fileTime;
  ExtendedUsage usage;  // the default mode's count of what only the extended mode draws

  // Before each file: the whole screen for text, no block, no regions. The file's time is set
  // by whoever opens the file, and the usage is read and cleared by whoever reports it.
  void resetForFile() {
    textWindow = TextWindow{};
    textBlock = TextBlock{};
    mouseRegions.clear();
  }
};

}  // namespace scenova
