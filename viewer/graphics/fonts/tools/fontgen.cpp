// Build-time generator: turns the console's 8 x 8 PSF fonts and Hershey .jhf faces into C++ data
// (see ../font_data.h), so that the viewer reads no font file when it runs. The 8 x 8 font is the
// glyphs read off the classic screens, the rest from console fonts in a given order (CONSOLE_FONT
// is FONT.psf.gz,...,GLYPHS.txt; see fit_console_glyphs.py). Each stroked font is a
// Hershey face with some glyphs replaced by our own strokes (tools/overrides/NAME.txt), fitted to
// the classic screens, and characters 128-255 composed from its own glyphs and the Greek and
// mathematical faces.
// Usage: fontgen OUT.cpp CONSOLE_FONT HERSHEY_DIR GREEK_FACE MATH_FACE NAME=FACE[,OVERRIDES]...
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "viewer/graphics/fonts/tools/cp437_compose.h"
#include "viewer/graphics/fonts/tools/cp437_glyphs.h"
#include "viewer/graphics/fonts/tools/glyph.h"
#include "viewer/graphics/fonts/tools/stroke_bands.h"

namespace {

using Bitmap = std::array<uint8_t, 8>;

[[noreturn]] void fail(const std::string& why) {
  std::cerr << "fontgen: " << why << '\n';
  std::exit(1);
}

// Glyphs read off the classic screens: a character code (decimal, 1-255), then 8 rows of 8 cells,
// "#" ink and "." ground; "#" after a code or on a line of its own starts a comment.
std::map<int, Bitmap> readGlyphList(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail("cannot open " + path);
  std::map<int, Bitmap> glyphs;
  std::string line;
  int code = 0, row = 8;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string where = path + ":" + std::to_string(number);
    if (row < 8) {
      if (line.size() != 8 || line.find_first_not_of("#.") != std::string::npos) fail(where + ": not a row of 8");
      uint8_t bits = 0;
      for (char c : line) bits = static_cast<uint8_t>(bits << 1 | (c == '#'));
      glyphs[code][static_cast<std::size_t>(row++)] = bits;
      continue;
    }
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    if (*end != '\0' || value < 1 || value > 255 || (words >> word)) fail(where + ": not a character code");
    code = static_cast<int>(value);
    row = 0;
  }
  if (row < 8) fail(path + ": glyph " + std::to_string(code) + " ends early");
  return glyphs;
}

fontgen::ConsoleFont readFont(const std::string& item) {
  fontgen::ConsoleFont font;
  const auto at = item.find('@');
  if (at != std::string::npos && std::sscanf(item.c_str() + at + 1, "%d-%d", &font.first, &font.last) != 2)
    fail("console font " + item + ": give FONT@FIRST-LAST");
  try {
    font.glyphs = fontgen::readPsf1File(item.substr(0, at), 8);
  } catch (const std::runtime_error& e) {
    fail(e.what());
  }
  return font;
}

// FONT.psf.gz[@FIRST-LAST][,FONT.psf.gz...][,GLYPHS.txt]: each character from the first font that
// has it (and whose range, if given, holds its code), the glyphs of GLYPHS.txt over them.
std::array<Bitmap, 256> consoleBitmaps(const std::string& arg) {
  std::vector<fontgen::ConsoleFont> fonts;
  std::map<int, Bitmap> read;
  std::istringstream items(arg);
  for (std::string item; std::getline(items, item, ',');) {
    if (item.size() > 4 && item.compare(item.size() - 4, 4, ".txt") == 0)
      read = readGlyphList(item);
    else
      fonts.push_back(readFont(item));
  }
  if (fonts.empty()) fail("console font " + arg + ": names no font");
  std::array<Bitmap, 256> bitmaps{};
  const auto glyphs = fontgen::cp437Glyphs(fonts, 8);
  for (std::size_t c = 0; c < bitmaps.size(); ++c) std::copy(glyphs[c].begin(), glyphs[c].end(), bitmaps[c].begin());
  for (const auto& [code, rows] : read) bitmaps[static_cast<std::size_t>(code)] = rows;
  return bitmaps;
}

using fontgen::Glyph;
using fontgen::inkBox;
using fontgen::kPenUp;

// Some faces give a glyph with strokes a cell of no width (rowmant's "J"), which would set the
// next glyph on top of it. Such a cell is widened past the strokes by the margin on its left.
void repairEmptyCell(Glyph& g) {
  if (g.left != g.right) return;
  const fontgen::InkBox ink = inkBox(g);
  if (!ink.any) return;
  const int margin = std::max(ink.left - g.left, 0);
  g.left = std::min(g.left, ink.left);
  g.right = ink.right + margin;
}

// A .jhf line: 5-digit number, 3-digit vertex count, then the vertex pairs, each coordinate a
// character offset from 'R'; " R" lifts the pen. Long glyphs continue on following lines.
std::vector<Glyph> readJhf(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail("cannot open " + path);
  std::vector<Glyph> glyphs;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 10) continue;
    const int count = std::atoi(line.substr(5, 3).c_str());
    std::string data = line.substr(8);
    while (static_cast<int>(data.size()) < 2 * count && std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      data += line;
    }
    if (count < 1 || static_cast<int>(data.size()) < 2 * count) fail("bad glyph in " + path);
    Glyph g;
    g.left = data[0] - 'R';
    g.right = data[1] - 'R';
    for (int k = 1; k < count; ++k) {
      const char a = data[static_cast<std::size_t>(2 * k)], b = data[static_cast<std::size_t>(2 * k + 1)];
      if (a == ' ' && b == 'R') {
        g.points.insert(g.points.end(), {kPenUp, kPenUp});
      } else {
        g.points.insert(g.points.end(), {a - 'R', b - 'R'});
      }
    }
    repairEmptyCell(g);
    glyphs.push_back(std::move(g));
  }
  if (glyphs.size() < 95) fail(path + " has fewer than 95 glyphs");
  glyphs.resize(95);
  return glyphs;
}

std::string faceVariable(const std::string& face) {
  std::string name = "k" + face;
  name[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[1])));
  return name;
}

// An overrides file: one glyph a line, its character code (decimal) then its strokes as x,y
// points in Hershey units, "/" lifting the pen; "#" starts a comment. The glyph keeps its cell and
// the ink extent its spacing is reckoned from, so only its shape changes, unless the code is
// followed by "cell=LEFT,RIGHT": then the glyph is wholly ours, its cell given and its ink its own
// (a face drawn anew on its own design grid; the space may then be given too). Only the codes
// from `first` to `last` are taken: 32-126 before characters 128-255 are composed from them, and
// those after, where a face gives its own (the heavy face's accented letters). A line "bands=GRID"
// sets the whole face on a grid of GRID units to the Hershey unit once it is composed, its strokes
// side by side filled (stroke_bands.h).
void applyOverrides(const std::string& path, std::vector<Glyph>& glyphs, int first, int last) {
  std::ifstream in(path);
  if (!in) fail("cannot open " + path);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    int code = 0;
    if (!(words >> code)) continue;
    if (code < 32 || code > 255 || code == 127) fail(path + ":" + std::to_string(number) + ": character out of range");
    if (code < first || code > last) continue;
    Glyph& g = glyphs[static_cast<std::size_t>(code - 32)];
    std::string word;
    const bool own = static_cast<bool>(words >> word) && word.rfind("cell=", 0) == 0;
    if (own) {
      char comma = 0;
      std::istringstream cell(word.substr(5));
      if (!(cell >> g.left >> comma >> g.right) || comma != ',')
        fail(path + ":" + std::to_string(number) + ": bad cell");
      g.keepsInk = false;
    } else if (code == 32) {
      fail(path + ":" + std::to_string(number) + ": the space takes a cell only");
    } else {
      const fontgen::InkBox ink = inkBox(g);
      if (!g.keepsInk) g.spacingInkLeft = ink.left, g.spacingInkRight = ink.right;
      g.keepsInk = true;
      words.clear();
      words.seekg(0);
      words >> code;
    }
    g.points.clear();
    bool penDown = false;
    for (; words >> word;) {
      int x = 0, y = 0;
      char comma = 0;
      std::istringstream point(word);
      if (word == "/") {
        penDown = false;
      } else if (point >> x >> comma >> y && comma == ',' && x > -100 && x < 100 && y > -100 && y < 100) {
        if (!penDown && !g.points.empty()) g.points.insert(g.points.end(), {kPenUp, kPenUp});
        g.points.insert(g.points.end(), {x, y});
        penDown = true;
      } else {
        fail(path + ":" + std::to_string(number) + ": bad point " + word);
      }
    }
  }
}

void writeBitmaps(std::ostream& out, const std::array<Bitmap, 256>& bitmaps) {
  out << "const std::array<std::array<uint8_t, 8>, 256> kBitmap8x8 = {{\n";
  for (const auto& rows : bitmaps) {
    out << "    {";
    for (std::size_t r = 0; r < 8; ++r) out << (r ? ", " : "") << static_cast<int>(rows[r]);
    out << "},\n";
  }
  out << "}};\n\n";
}

void writeFace(std::ostream& out, const std::string& face, const std::vector<Glyph>& glyphs) {
  const std::string var = faceVariable(face);
  out << "namespace {\nconst int8_t " << var << "Points[] = {\n";
  for (const auto& g : glyphs) {
    out << "   ";
    for (int v : g.points) out << ' ' << v << ',';
    out << '\n';
  }
  out << "    0};\nconst HersheyGlyph " << var << "Glyphs[] = {\n";
  std::size_t first = 0;
  for (const auto& g : glyphs) {
    const fontgen::InkBox ink = inkBox(g);
    const int inkLeft = g.keepsInk ? g.spacingInkLeft : ink.left, inkRight = g.keepsInk ? g.spacingInkRight : ink.right;
    out << "    {" << first << ", " << g.points.size() / 2 << ", " << g.left << ", " << g.right << ", " << inkLeft
        << ", " << inkRight << "},\n";
    first += g.points.size() / 2;
  }
  out << "};\n}  // namespace\nconst HersheyFace " << var << "{" << var << "Glyphs, " << var << "Points};\n\n";
}

}  // namespace

// A face's 95 glyphs followed by the 129 of characters 127-255 (127 has none).
std::vector<Glyph> fullFace(std::vector<Glyph> own, const std::vector<Glyph>& greek, const std::vector<Glyph>& math) {
  std::vector<Glyph> high = fontgen::composeHighGlyphs({own, greek, math});
  if (high.size() != 128) fail("characters 128-255 incomplete");
  own.emplace_back();
  own.insert(own.end(), high.begin(), high.end());
  return own;
}

int main(int argc, char** argv) {
  if (argc < 6) fail("usage: fontgen OUT.cpp CONSOLE_FONT HERSHEY_DIR GREEK_FACE MATH_FACE NAME=FACE[,OVERRIDES]...");
  const std::string dir = std::string(argv[3]) + "/";
  const auto greek = readJhf(dir + argv[4] + ".jhf"), math = readJhf(dir + argv[5] + ".jhf");
  const auto bitmaps = consoleBitmaps(argv[2]);
  std::ostringstream out;
  out << "// Generated by fontgen from " << argv[2] << " and Hershey faces; do not edit.\n"
      << "#include \"viewer/graphics/fonts/font_data.h\"\n\nnamespace bgi::fontdata {\n\n";
  writeBitmaps(out, bitmaps);
  for (int i = 6; i < argc; ++i) {
    const std::string face_arg = argv[i];
    const auto equals = face_arg.find('='), comma = face_arg.find(',');
    if (equals == std::string::npos) fail("font " + face_arg + " names no face");
    const std::string face = face_arg.substr(equals + 1, comma == std::string::npos ? comma : comma - equals - 1);
    auto glyphs = readJhf(dir + face + ".jhf");
    const std::string overrides = comma == std::string::npos ? "" : face_arg.substr(comma + 1);
    const int grid = overrides.empty() ? 1 : fontgen::bands::bandGrid(overrides);
    if (!overrides.empty()) applyOverrides(overrides, glyphs, 32, 126);
    std::vector<Glyph> full = fullFace(std::move(glyphs), greek, math);
    if (!overrides.empty()) applyOverrides(overrides, full, 128, 255);
    if (grid > 1) {
      for (Glyph& g : full) g = fontgen::bands::banded(g, grid);
    }
    writeFace(out, face_arg.substr(0, equals), full);
  }
  out << "}  // namespace bgi::fontdata\n";
  std::ofstream file(argv[1]);
  file << out.str();
  if (!file) fail(std::string("cannot write ") + argv[1]);
  return 0;
}
