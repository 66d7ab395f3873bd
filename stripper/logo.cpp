// The program's logo: the word TIDYANS in half-block letters beside a three-line caption.
#include "stripper/logo.h"

#include <string_view>

namespace tidyans {
namespace {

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
  uint8_t colour;
  std::array<std::string_view, 6> rows;
};

constexpr std::array<Letter, 7> kWord{{
    {12, {"#####", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {14, {"###", ".#.", ".#.", ".#.", ".#.", "###"}},
    {10, {"####.", "#...#", "#...#", "#...#", "#...#", "####."}},
    {11, {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#.."}},
    {13, {".###.", "#...#", "#...#", "#####", "#...#", "#...#"}},
    {15, {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {14, {".####", "#....", ".###.", "....#", "....#", "####."}},
}};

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
  return static_cast<std::size_t>(2 * (row * kLogoColumns + column));
}

constexpr void setCell(LogoCells& cells, int row, int column, uint8_t character, uint8_t foreground) {
  const std::size_t at = cellAt(row, column);
  cells[at] = character;
  cells[at + 1] = static_cast<uint8_t>(kBlue << 4 | foreground);
}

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

constexpr LogoCells kLogo = makeLogo();

// The upper half of code page 437 as Unicode.
constexpr std::array<char16_t, 128> kHighHalf{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The PC's colour order (blue first) against the terminal's (red first).
constexpr std::array<int, 8> kTerminalColour{0, 4, 2, 6, 1, 5, 3, 7};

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
  const char16_t code = kHighHalf[character - 0x80];
  std::string utf8;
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
  const int shown = columns < kLogoColumns ? columns : kLogoColumns;
  std::string text;
  for (int row = 0; row < kLogoRows; ++row) {
    text += "\x1b[" + std::to_string(row + 1) + ";1H";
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
