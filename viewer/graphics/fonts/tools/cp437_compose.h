// The stroked fonts' characters 128-255 of the PC's code page, made at build time from glyphs we
// already have: accented letters are the face's own letter with an accent of our own strokes, the
// Greek letters and mathematical signs come from the Hershey Greek and mathematical faces, and
// the line-drawing characters are drawn from arms that reach the cell's edges.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "viewer/graphics/fonts/tools/glyph.h"

namespace fontgen {

// The faces a high character may take its pieces from: the font's own, Greek, mathematical.
struct SourceFaces {
  const std::vector<Glyph>& own;  // 95 glyphs, 32-126
  const std::vector<Glyph>& greek;
  const std::vector<Glyph>& math;
};

namespace compose {

// The cell that characters without a face glyph of their own take, and the height of a line: its
// strokes reach from the top of the tallest font's line to the bottom of the descenders.
inline constexpr int kCellLeft = -8, kCellRight = 8, kLineTop = -21, kLineBottom = 16, kMiddle = -3;

using Stroke = std::vector<int>;  // x, y pairs

inline void addStroke(Glyph& g, const Stroke& s) {
  if (!g.points.empty()) g.points.insert(g.points.end(), {kPenUp, kPenUp});
  g.points.insert(g.points.end(), s.begin(), s.end());
}

// `piece`'s strokes added to `g`, moved by dx, dy.
inline void addGlyph(Glyph& g, const Glyph& piece, int dx, int dy) {
  if (piece.points.empty()) return;
  if (!g.points.empty()) g.points.insert(g.points.end(), {kPenUp, kPenUp});
  for (std::size_t i = 0; i < piece.points.size(); i += 2) {
    const bool up = piece.points[i] == kPenUp;
    g.points.push_back(up ? kPenUp : piece.points[i] + dx);
    g.points.push_back(up ? kPenUp : piece.points[i + 1] + dy);
  }
}

inline Glyph cell(int left = kCellLeft, int right = kCellRight) {
  Glyph g;
  g.left = left;
  g.right = right;
  return g;
}

// Without the strokes that lie wholly above the lower-case letters (the dot of i and j), so that
// an accent can take their place.
inline Glyph dotless(const Glyph& g) {
  constexpr int kAboveLowerCase = -6;
  Glyph out = cell(g.left, g.right);
  Stroke stroke;
  int lowest = kPenUp;
  const auto flush = [&] {
    if (!stroke.empty() && lowest >= kAboveLowerCase) addStroke(out, stroke);
    stroke.clear();
    lowest = kPenUp;
  };
  for (std::size_t i = 0; i < g.points.size(); i += 2) {
    if (g.points[i] == kPenUp) {
      flush();
      continue;
    }
    stroke.insert(stroke.end(), {g.points[i], g.points[i + 1]});
    lowest = std::max(lowest, g.points[i + 1]);
  }
  flush();
  return out;
}

// Turned half a circle about the middle of its strokes (the Spanish opening marks).
inline Glyph turned(const Glyph& g) {
  const InkBox ink = inkBox(g);
  Glyph out = cell(g.left, g.right);
  for (std::size_t i = 0; i < g.points.size(); i += 2) {
    const bool up = g.points[i] == kPenUp;
    out.points.push_back(up ? kPenUp : g.left + g.right - g.points[i]);
    out.points.push_back(up ? kPenUp : ink.top + ink.bottom - g.points[i + 1]);
  }
  return out;
}

// Half the size, its baseline raised by `raise` (superscripts, fractions, ordinal marks).
inline Glyph half(const Glyph& g, int raise) {
  constexpr int kBaseline = 9;
  Glyph out = cell(g.left / 2, g.right / 2);
  for (std::size_t i = 0; i < g.points.size(); i += 2) {
    const bool up = g.points[i] == kPenUp;
    out.points.push_back(up ? kPenUp : g.points[i] / 2);
    out.points.push_back(up ? kPenUp : (g.points[i + 1] - kBaseline) / 2 + kBaseline - raise);
  }
  return out;
}

enum class Accent { kAcute, kGrave, kCircumflex, kDiaeresis, kRing, kTilde, kCedilla, kUnderline, kBar, kCross };

// An accent's strokes about x = 0; y = 0 is the accent's foot (two units above the letter) for
// the marks above, the baseline's foot for the cedilla.
inline std::vector<Stroke> accentStrokes(Accent a) {
  switch (a) {
    case Accent::kAcute: return {{-1, 0, 2, -4}};
    case Accent::kGrave: return {{1, 0, -2, -4}};
    case Accent::kCircumflex: return {{-3, 0, 0, -3, 3, 0}};
    case Accent::kDiaeresis: return {{-4, -2, -2, -2, -2, 0, -4, 0, -4, -2}, {2, -2, 4, -2, 4, 0, 2, 0, 2, -2}};
    case Accent::kRing: return {{-1, -4, 1, -4, 2, -3, 2, -1, 1, 0, -1, 0, -2, -1, -2, -3, -1, -4}};
    case Accent::kTilde: return {{-4, -1, -3, -3, -1, -3, 1, -1, 3, -1, 4, -3}};
    case Accent::kCedilla: return {{0, 0, 1, 2, 2, 3, 1, 4, -2, 5}};
    default: return {};
  }
}

inline Glyph accented(const Glyph& base, Accent a) {
  Glyph g = base;
  const InkBox ink = inkBox(base);
  const int cx = (ink.left + ink.right) / 2;
  switch (a) {
    case Accent::kUnderline: addStroke(g, {ink.left, ink.bottom + 2, ink.right, ink.bottom + 2}); return g;
    case Accent::kBar: addStroke(g, {cx, ink.top - 3, cx, ink.bottom + 3}); return g;
    case Accent::kCross: {
      const int y = (ink.top + 2 * ink.bottom) / 3;
      addStroke(g, {ink.left - 1, y, ink.right + 1, y});
      return g;
    }
    default: break;
  }
  const int footY = a == Accent::kCedilla ? ink.bottom : ink.top - 2;
  for (Stroke s : accentStrokes(a)) {
    for (std::size_t i = 0; i < s.size(); i += 2) {
      s[i] += cx;
      s[i + 1] += footY;
    }
    addStroke(g, s);
  }
  return g;
}

// Two glyphs side by side in one cell.
inline Glyph pair(const Glyph& a, const Glyph& b) {
  Glyph g = a;
  addGlyph(g, b, a.right - b.left, 0);
  g.right = a.right + b.right - b.left;
  return g;
}

// A line-drawing character: an arm from the middle to each edge it names, single or double
// ("UDLR", each 0, 1 or 2).
inline Glyph boxDrawing(std::string_view arms) {
  Glyph g = cell();
  const int ends[4][2] = {{0, kLineTop}, {0, kLineBottom}, {kCellLeft, kMiddle}, {kCellRight, kMiddle}};
  for (int arm = 0; arm < 4; ++arm) {
    const int lines = arms[static_cast<std::size_t>(arm)] - '0';
    const bool vertical = arm < 2;
    for (int k = 0; k < lines; ++k) {
      const int offset = lines == 1 ? 0 : (k == 0 ? -2 : 2);
      const int x0 = vertical ? offset : 0, y0 = vertical ? kMiddle : kMiddle + offset;
      const int x1 = vertical ? offset : ends[arm][0], y1 = vertical ? ends[arm][1] : kMiddle + offset;
      addStroke(g, {x0, y0, x1, y1});
    }
  }
  return g;
}

// A solid block over part of the cell: lines a unit apart.
inline Glyph block(int left, int top, int right, int bottom) {
  Glyph g = cell();
  for (int y = top; y <= bottom; ++y) addStroke(g, {left, y, right, y});
  return g;
}

// A shade: rising diagonals `gap` units apart, clipped to the cell.
inline Glyph shade(int gap) {
  Glyph g = cell();
  const int width = kCellRight - kCellLeft;
  for (int start = kLineTop; start < kLineBottom + width; start += gap) {
    int x0 = kCellLeft, y0 = start, x1 = kCellRight, y1 = start - width;
    if (y0 > kLineBottom) {
      x0 += y0 - kLineBottom;
      y0 = kLineBottom;
    }
    if (y1 < kLineTop) {
      x1 -= kLineTop - y1;
      y1 = kLineTop;
    }
    if (x0 <= x1) addStroke(g, {x0, y0, x1, y1});
  }
  return g;
}

inline Glyph fraction(const Glyph& top, const Glyph& slash, const Glyph& bottom) {
  Glyph g = cell();
  addGlyph(g, half(top, 10), -4, 0);
  addGlyph(g, slash, 0, 0);
  addGlyph(g, half(bottom, 0), 4, 0);
  return g;
}

}  // namespace compose

// Glyphs for characters 128-255, in order.
inline std::vector<Glyph> composeHighGlyphs(const SourceFaces& f) {
  using namespace compose;
  const auto own = [&f](char c) -> const Glyph& { return f.own[static_cast<unsigned char>(c) - 32]; };
  const auto greek = [&f](char c) -> const Glyph& { return f.greek[static_cast<unsigned char>(c) - 32]; };
  const auto math = [&f](char c) -> const Glyph& { return f.math[static_cast<unsigned char>(c) - 32]; };
  const auto acc = [&](char c, Accent a) { return accented(c == 'i' ? dotless(own(c)) : own(c), a); };
  using A = Accent;
  std::vector<Glyph> g = {
      acc('C', A::kCedilla),
      acc('u', A::kDiaeresis),
      acc('e', A::kAcute),
      acc('a', A::kCircumflex),
      acc('a', A::kDiaeresis),
      acc('a', A::kGrave),
      acc('a', A::kRing),
      acc('c', A::kCedilla),
      acc('e', A::kCircumflex),
      acc('e', A::kDiaeresis),
      acc('e', A::kGrave),
      acc('i', A::kDiaeresis),
      acc('i', A::kCircumflex),
      acc('i', A::kGrave),
      acc('A', A::kDiaeresis),
      acc('A', A::kRing),
      acc('E', A::kAcute),
      pair(own('a'), own('e')),
      pair(own('A'), own('E')),
      acc('o', A::kCircumflex),
      acc('o', A::kDiaeresis),
      acc('o', A::kGrave),
      acc('u', A::kCircumflex),
      acc('u', A::kGrave),
      acc('y', A::kDiaeresis),
      acc('O', A::kDiaeresis),
      acc('U', A::kDiaeresis),
      acc('c', A::kBar),
      acc('L', A::kCross),
      acc('Y', A::kCross),
      pair(own('P'), own('t')),
      own('f'),
      acc('a', A::kAcute),
      acc('i', A::kAcute),
      acc('o', A::kAcute),
      acc('u', A::kAcute),
      acc('n', A::kTilde),
      acc('N', A::kTilde),
      accented(half(own('a'), 10), A::kUnderline),
      accented(half(own('o'), 10), A::kUnderline),
      turned(own('?')),
      cell(),
      cell(),
      fraction(own('1'), own('/'), own('2')),
      fraction(own('1'), own('/'), own('4')),
      turned(own('!')),
      pair(half(own('<'), 5), half(own('<'), 5)),
      pair(half(own('>'), 5), half(own('>'), 5)),
  };
  addStroke(g[169 - 128], {-6, -1, -6, -5, 6, -5});  // the reversed not sign
  addStroke(g[170 - 128], {-6, -5, 6, -5, 6, -1});   // the not sign
  for (int gap : {6, 4, 2}) g.push_back(shade(gap));
  constexpr std::array<std::string_view, 40> kArms = {
      "1100", "1110", "1120", "2210", "0210", "0120", "2220", "2200", "0220", "2020", "2010", "1020", "0110", "1001",
      "1011", "0111", "1101", "0011", "1111", "1102", "2201", "2002", "0202", "2022", "0222", "2202", "0022", "2222",
      "1022", "2011", "0122", "0211", "2001", "1002", "0102", "0201", "2211", "1122", "1010", "0101"};
  for (std::string_view arms : kArms) g.push_back(boxDrawing(arms));
  g.push_back(block(kCellLeft, kLineTop, kCellRight, kLineBottom));
  g.push_back(block(kCellLeft, kMiddle, kCellRight, kLineBottom));
  g.push_back(block(kCellLeft, kLineTop, 0, kLineBottom));
  g.push_back(block(0, kLineTop, kCellRight, kLineBottom));
  g.push_back(block(kCellLeft, kLineTop, kCellRight, kMiddle));
  Glyph twoTildes = own('~');
  addGlyph(twoTildes, own('~'), 0, 5);
  for (const Glyph& piece :
       {greek('a'),         greek('b'),         greek('C'),          greek('p'), greek('R'), greek('r'), greek('l'),
        greek('s'),         greek('U'),         greek('H'),          greek('X'), greek('d'), math('_'),  greek('u'),
        greek('e'),         math('g'),          math('@'),           math('!'),  math('\''), math('&'),  math('p'),
        math('p'),          math('x'),          twoTildes,           math('`'),  math('$'),  math('$'),  math('b'),
        half(own('n'), 10), half(own('2'), 10), block(-4, -7, 4, 1), own(' ')}) {
    g.push_back(piece);
  }
  return g;
}

}  // namespace fontgen
