// Build-time generator: turns the console's 8 x 8 PSF font and Hershey .jhf faces into C++ data
// (see ../font_data.h), so that the viewer reads no font file when it runs. The 8 x 8 font can take
// some characters from a second console font (CONSOLE_FONT is then MAIN.psf.gz,OTHER.psf.gz,LIST:
// LIST names the characters, chosen by how the classic screens show them). Each stroked font is a
// Hershey face with some glyphs replaced by our own strokes (tools/overrides/NAME.txt), fitted to
// the classic screens, and characters 128-255 composed from its own glyphs and the Greek and
// mathematical faces.
// Usage: fontgen OUT.cpp CONSOLE_FONT HERSHEY_DIR GREEK_FACE MATH_FACE NAME=FACE[,OVERRIDES]...
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "viewer/graphics/fonts/tools/cp437.h"
#include "viewer/graphics/fonts/tools/cp437_compose.h"
#include "viewer/graphics/fonts/tools/glyph.h"

namespace {

using Bitmap = std::array<uint8_t, 8>;

[[noreturn]] void fail(const std::string& why) {
  std::cerr << "fontgen: " << why << '\n';
  std::exit(1);
}

std::vector<uint8_t> readGzip(const std::string& path) {
  gzFile in = gzopen(path.c_str(), "rb");
  if (in == nullptr) fail("cannot open " + path);
  std::vector<uint8_t> data;
  uint8_t block[4096];
  for (int n; (n = gzread(in, block, sizeof block)) > 0;) data.insert(data.end(), block, block + n);
  gzclose(in);
  return data;
}

// PSF1: 2 magic bytes, mode, glyph height; the glyphs; then, for each glyph, its Unicode values
// (16-bit little-endian) up to 0xFFFF, with 0xFFFE introducing sequences we do not need.
std::map<uint16_t, Bitmap> readPsf1(const std::vector<uint8_t>& psf) {
  if (psf.size() < 4 || psf[0] != 0x36 || psf[1] != 0x04) fail("not a PSF1 font");
  const int mode = psf[2], height = psf[3];
  if (height != 8 || (mode & 2) == 0) fail("need an 8-row font with a Unicode table");
  const std::size_t count = (mode & 1) ? 512 : 256;
  std::size_t pos = 4 + count * height;
  if (psf.size() < pos) fail("font truncated");
  std::map<uint16_t, Bitmap> byCodePoint;
  for (std::size_t glyph = 0; glyph < count; ++glyph) {
    bool inSequence = false;
    for (;;) {
      if (pos + 2 > psf.size()) fail("Unicode table truncated");
      const uint16_t value = static_cast<uint16_t>(psf[pos] | psf[pos + 1] << 8);
      pos += 2;
      if (value == 0xFFFF) break;
      if (value == 0xFFFE) inSequence = true;
      if (inSequence) continue;
      Bitmap rows;
      for (int r = 0; r < 8; ++r) rows[r] = psf[4 + glyph * height + r];
      byCodePoint.emplace(value, rows);
    }
  }
  return byCodePoint;
}

std::array<Bitmap, 256> cp437Bitmaps(const std::map<uint16_t, Bitmap>& font) {
  std::array<Bitmap, 256> out{};
  for (int c = 0; c < 256; ++c) {
    const auto it = font.find(fontgen::kCp437ToUnicode[c]);
    if (it != font.end()) out[c] = it->second;
  }
  out[0] = Bitmap{};  // NUL is blank, whatever the console font shows for U+0000
  for (const auto& sub : fontgen::kSubstitutes) {
    if (font.count(fontgen::kCp437ToUnicode[sub.cp437])) continue;
    out[sub.cp437] = sub.drawing;
    for (uint16_t alt : sub.alternatives) {
      if (alt == 0) break;
      if (const auto it = font.find(alt); it != font.end()) {
        out[sub.cp437] = it->second;
        break;
      }
    }
  }
  return out;
}

// Character codes (decimal, 1-255), "#" starting a comment.
std::vector<int> readCharacterList(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail("cannot open " + path);
  std::vector<int> codes;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      char* end = nullptr;
      const long code = std::strtol(word.c_str(), &end, 10);
      if (*end != '\0' || code < 1 || code > 255) fail(path + ":" + std::to_string(number) + ": not a character code");
      codes.push_back(static_cast<int>(code));
    }
  }
  return codes;
}

// MAIN.psf.gz, or MAIN.psf.gz,OTHER.psf.gz,LIST: the listed characters come from OTHER.
std::array<Bitmap, 256> consoleBitmaps(const std::string& arg) {
  const auto first = arg.find(',');
  auto bitmaps = cp437Bitmaps(readPsf1(readGzip(arg.substr(0, first))));
  if (first == std::string::npos) return bitmaps;
  const auto second = arg.find(',', first + 1);
  if (second == std::string::npos) fail("console font " + arg + ": give MAIN,OTHER,LIST");
  const auto other = cp437Bitmaps(readPsf1(readGzip(arg.substr(first + 1, second - first - 1))));
  for (const int code : readCharacterList(arg.substr(second + 1))) bitmaps[code] = other[code];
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
      const char a = data[2 * k], b = data[2 * k + 1];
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
// (a face drawn anew on its own design grid; the space may then be given too).
void applyOverrides(const std::string& path, std::vector<Glyph>& glyphs) {
  std::ifstream in(path);
  if (!in) fail("cannot open " + path);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    int code = 0;
    if (!(words >> code)) continue;
    if (code < 32 || code > 126) fail(path + ":" + std::to_string(number) + ": character out of range");
    Glyph& g = glyphs[static_cast<std::size_t>(code - 32)];
    std::string word;
    const bool own = static_cast<bool>(words >> word) && word.rfind("cell=", 0) == 0;
    if (own) {
      char comma = 0;
      std::istringstream cell(word.substr(5));
      if (!(cell >> g.left >> comma >> g.right) || comma != ',') fail(path + ":" + std::to_string(number) + ": bad cell");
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
    for (int r = 0; r < 8; ++r) out << (r ? ", " : "") << static_cast<int>(rows[r]);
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
    if (comma != std::string::npos) applyOverrides(face_arg.substr(comma + 1), glyphs);
    writeFace(out, face_arg.substr(0, equals), fullFace(std::move(glyphs), greek, math));
  }
  out << "}  // namespace bgi::fontdata\n";
  std::ofstream file(argv[1]);
  file << out.str();
  if (!file) fail(std::string("cannot write ") + argv[1]);
  return 0;
}
