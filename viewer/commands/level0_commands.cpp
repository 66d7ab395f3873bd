// The level-0 command table: each letter to its handler; letters not listed have none.
#include "viewer/commands/level0_commands.h"

#include "viewer/commands/bezier.h"
#include "viewer/commands/colour_commands.h"
#include "viewer/commands/fill_commands.h"
#include "viewer/commands/position_commands.h"
#include "viewer/commands/shape_commands.h"
#include "viewer/commands/text_commands.h"

namespace scenova {

// Letters are case-sensitive: "B" draws a bar, while level-0 "b" has no entry here. "o" fills an
// ellipse, while "O" and "V" outline one. Any byte not listed, upper or lower case, gives nullptr.
CommandHandler level0Handler(int letter) {
  switch (letter) {
    case '=': return commandLineStyle;
    case '@': return commandTextAt;
    case 'A': return commandArc;
    case 'B': return commandBar;
    case 'C': return commandCircle;
    case 'E': return commandClearScreen;
    case 'F': return commandFloodFill;
    case 'I': return commandPieSlice;
    case 'L': return commandLine;
    case 'O': return commandEllipse;
    case 'P': return commandPolygon;
    case 'Q': return commandPalette;
    case 'R': return commandRectangle;
    case 'S': return commandFillStyle;
    case 'T': return commandText;
    case 'V': return commandEllipse;  // the same call as "O"
    case 'W': return commandWriteMode;
    case 'X': return commandPixel;
    case 'Y': return commandTextStyle;
    case 'Z': return commandCurve;
    case 'a': return commandPaletteEntry;
    case 'c': return commandColour;
    case 'i': return commandSector;
    case 'm': return commandMoveTo;
    case 'o': return commandFillEllipse;
    case 'p': return commandFillPolygon;
    case 's': return commandFillPattern;
    case 'v': return commandViewport;
    // nullptr is the only sign of an unknown letter, so whoever looks a letter up must test for it
    // before calling.
    default: return nullptr;
  }
}

}  // namespace scenova
