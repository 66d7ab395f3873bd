// The program's logo: the word TIDYANS in half-block letters beside a three-line caption.
#include "stripper/logo.h"

#include "common/cp437.h"

#include <string_view>

namespace tidyans {
namespace {

// PC text-screen colour numbers, used as attribute nibbles; kBlue is the background of every cell.
constexpr uint8_t kBlue = 1;
constexpr uint8_t kYellow = 14;
constexpr uint8_t kLightCyan = 11;
constexpr uint8_t kWhite = 15;

constexpr uint8_t kFullBlock = 0xDB;
constexpr uint8_t kLowerHalf = 0xDC;
constexpr uint8_t kUpperHalf = 0xDF;
constexpr uint8_t kDoubleBar = 0xBA;

// Letters six pixels high; each text row shows two pixel rows through the half blocks.
struct Letter {
  // The foreground colour of the letter's cells, in the PC order.
  uint8_t colour;
  // Pixel rows, with '#' lit and any other character dark; the letter's width is taken from the
  // first row.
  std::array<std::string_view, 6> rows;
};

// Widths 5,3,5,5,5,5,5 with two-column gaps starting at column 2 put the last letter at columns 42
// to 46, left of the bar at 49.
constexpr std::array<Letter, 7> kWord{{
    {12, {"#####", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {14, {"###", ".#.", ".#.", ".#.", ".#.", "###"}},
    {10, {"####.", "#...#", "#...#", "#...#", "#...#", "####."}},
    {11, {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#.."}},
    {13, {".###.", "#...#", "#...#", "#####", "#...#", "#...#"}},
    {15, {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {14, {".####", "#....", ".###.", "....#", "....#", "####."}},
}};

// One line per logo row, starting at kCaptionColumn; the longest, 26 characters, ends at column
// 77, within the 80 columns.
constexpr std::array<std::string_view, kLogoRows> kCaption{
    "ANSI art clean-up utility",
    "strips ESC [?7h from files",
    "in place, block by block",
};
constexpr int kWordColumn = 2;
constexpr int kBarColumn = 49;
constexpr int kCaptionColumn = 52;

// Where cell (row, column) keeps its character; its attribute follows.
constexpr std::size_t cellAt(int row, int column) {
  // Two bytes per cell, row by row: row 1, column 2 is byte 2*(80+2)=164, and its attribute is at
  // 165.
  return static_cast<std::size_t>(2 * (row * kLogoColumns + column));
}

constexpr void setCell(LogoCells& cells, int row, int column, uint8_t character, uint8_t foreground) {
  const std::size_t at = cellAt(row, column);
  cells[at] = character;
  // The blue background goes in the high nibble, so a yellow (14) foreground gives 0x1E.
  cells[at + 1] = static_cast<uint8_t>(kBlue << 4 | foreground);
}

// Blanks each row, then draws the bar and caption, then overwrites the word's columns. Text row r
// shows pixel rows 2r and 2r+1, so the T's first text row ("#####" over "..#..") becomes upper
// halves around one full block.
constexpr LogoCells makeLogo() {
  LogoCells cells{};
  for (int row = 0; row < kLogoRows; ++row) {
    for (int column = 0; column < kLogoColumns; ++column) setCell(cells, row, column, ' ', kWhite);
    setCell(cells, row, kBarColumn, kDoubleBar, kYellow);
    const std::string_view caption = kCaption[static_cast<std::size_t>(row)];
    for (std::size_t i = 0; i < caption.size(); ++i) {
      setCell(cells, row, kCaptionColumn + static_cast<int>(i), static_cast<uint8_t>(caption[i]), kLightCyan);
    }
  }
  int column = kWordColumn;
  for (const Letter& letter : kWord) {
    const int width = static_cast<int>(letter.rows[0].size());
    for (int row = 0; row < kLogoRows; ++row) {
      for (int x = 0; x < width; ++x) {
        const bool top = letter.rows[static_cast<std::size_t>(2 * row)][static_cast<std::size_t>(x)] == '#';
        const bool bottom = letter.rows[static_cast<std::size_t>(2 * row + 1)][static_cast<std::size_t>(x)] == '#';
        const uint8_t character = top && bottom ? kFullBlock : top ? kUpperHalf : bottom ? kLowerHalf : ' ';
        setCell(cells, row, column + x, character, letter.colour);
      }
    }
    column += width + 2;
  }
  return cells;
}

// Built once, at compile time.
constexpr LogoCells kLogo = makeLogo();

// The PC's colour order (blue first) against the terminal's (red first).
constexpr std::array<int, 8> kTerminalColour{0, 4, 2, 6, 1, 5, 3, 7};

// For yellow on blue (0x1E), foreground 14 is bright, so it becomes 90+kTerminalColour[6]=93, and
// background 1 becomes 44, giving ESC[0;93;44m. The leading 0 first resets any other attributes.
std::string attributeEscape(uint8_t attribute) {
  const std::size_t foreground = attribute & 0x0Fu;
  const std::size_t background = (attribute >> 4) & 0x07u;  // bit 7 would blink; the logo does not
  const int foregroundCode = (foreground >= 8 ? 90 : 30) + kTerminalColour[foreground & 7];
  return "\x1b[0;" + std::to_string(foregroundCode) + ";" + std::to_string(40 + kTerminalColour[background]) + "m";
}

}  // namespace

const LogoCells& logoCells() { return kLogo; }

std::string cp437ToUtf8(uint8_t character) {
  if (character < 0x20 || character == 0x7F) return " ";
  if (character < 0x80) return std::string(1, static_cast<char>(character));
  const uint16_t code = dosrules::kCp437ToUnicode[character];
  std::string utf8;
  // Codes below 0x800 take two UTF-8 bytes and the rest take three; for example, a code of 0xE9
  // becomes 0xC3 0xA9.
  if (code < 0x800) {
    utf8 += static_cast<char>(0xC0 | (code >> 6));
  } else {
    utf8 += static_cast<char>(0xE0 | (code >> 12));
    utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  }
  utf8 += static_cast<char>(0x80 | (code & 0x3F));
  return utf8;
}

std::string logoForTerminal(const LogoCells& cells, int columns) {
  // Cells beyond the terminal's width are dropped, not wrapped.
  const int shown = columns < kLogoColumns ? columns : kLogoColumns;
  std::string text;
  for (int row = 0; row < kLogoRows; ++row) {
    // Moves the cursor to the first column of the row, counted from 1.
    text += "\x1b[" + std::to_string(row + 1) + ";1H";
    // -1 matches no attribute byte, so the first cell of each row always emits its colours; later
    // cells emit them only when they change.
    int lastAttribute = -1;
    for (int column = 0; column < shown; ++column) {
      const std::size_t at = cellAt(row, column);
      if (cells[at + 1] != lastAttribute) {
        lastAttribute = cells[at + 1];
        text += attributeEscape(cells[at + 1]);
      }
      text += cp437ToUtf8(cells[at]);
    }
  }
  text += "\x1b[0m";
  return text;
}

}  // namespace tidyans
