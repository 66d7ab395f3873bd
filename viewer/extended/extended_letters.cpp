// The extended table's additions. @ and T are the default's, with $DATE$ and $TIME$ expanded.
#include "viewer/extended/extended_letters.h"

#include "viewer/extended/extended_commands.h"

namespace scenova {

namespace {

void commandNothing(ViewerContext&, const ScriptCommand&) {}  // # ends a scene; nothing to do

CommandHandler level0(int letter) {
  switch (letter) {
    case 'l': return commandPolyline;
    case '*': return commandResetWindows;
    case 'w': return commandTextWindow;
    case 'e': return commandEraseWindow;
    case 'g': return commandGotoXY;
    case 'H': return commandHome;
    case '>': return commandEraseEol;
    case '#': return commandNothing;
    case '@': return commandTextAtExpanded;
    case 'T': return commandTextExpanded;
    default: return nullptr;
  }
}

CommandHandler level1(int letter) {
  switch (letter) {
    case 'T': return commandTextBlock;
    case 't': return commandTextBlockLine;
    case 'E': return commandTextBlockEnd;
    case 'M': return commandMouseRegion;
    case 'K': return commandKillRegions;
    case 'B': return commandButtonStyleWhole;
    case 'U': return commandButtonWithRegion;
    default: return nullptr;
  }
}

}  // namespace

CommandHandler extendedHandler(uint32_t level, int letter) {
  if (level == 0) return level0(letter);
  if (level == 1) return level1(letter);
  return nullptr;
}

bool drawnOnlyWhenExtended(uint32_t level, int letter) {
  if (level == 0)
    return letter == 'l' || letter == '*' || letter == 'w' || letter == 'e' || letter == 'g' || letter == 'H' ||
           letter == '>';
  if (level == 1) return letter == 'T' || letter == 't' || letter == 'E';
  return false;
}

}  // namespace scenova
