// The extended table's additions. @ and T are the default's, with $DATE$ and $TIME$ expanded.
#include "viewer/extended/extended_letters.h"

#include <array>

#include "viewer/extended/extended_commands.h"

namespace scenova {

namespace {

void commandNothing(ViewerContext&, const ScriptCommand&) {}  // # ends a scene; nothing to do

struct ExtendedLetter {
  uint32_t level;
  int letter;
  CommandHandler handler;
  bool drawnOnlyHere;  // the default mode leaves out something this letter draws
};

// The one list of the letters: #, M and K draw nothing in either mode; @, T, B and U are the
// default's letters, drawn there too.
constexpr std::array<ExtendedLetter, 17> kLetters{{
    {0, 'l', commandPolyline, true},
    {0, '*', commandResetWindows, true},
    {0, 'w', commandTextWindow, true},
    {0, 'e', commandEraseWindow, true},
    {0, 'g', commandGotoXY, true},
    {0, 'H', commandHome, true},
    {0, '>', commandEraseEol, true},
    {0, '#', commandNothing, false},
    {0, '@', commandTextAtExpanded, false},
    {0, 'T', commandTextExpanded, false},
    {1, 'T', commandTextBlock, true},
    {1, 't', commandTextBlockLine, true},
    {1, 'E', commandTextBlockEnd, true},
    {1, 'M', commandMouseRegion, false},
    {1, 'K', commandKillRegions, false},
    {1, 'B', commandButtonStyleWhole, false},
    {1, 'U', commandButtonWithRegion, false},
}};

const ExtendedLetter* find(uint32_t level, int letter) {
  for (const ExtendedLetter& entry : kLetters)
    if (entry.level == level && entry.letter == letter) return &entry;
  return nullptr;
}

}  // namespace

CommandHandler extendedHandler(uint32_t level, int letter) {
  const ExtendedLetter* entry = find(level, letter);
  return entry != nullptr ? entry->handler : nullptr;
}

bool drawnOnlyWhenExtended(uint32_t level, int letter) {
  const ExtendedLetter* entry = find(level, letter);
  return entry != nullptr && entry->drawnOnlyHere;
}

}  // namespace scenova
