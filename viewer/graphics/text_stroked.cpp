// Stroked text: each glyph's Hershey strokes scaled to the character size and drawn as thin
// lines in the current colour (copy mode, whatever the line style and thickness), clipped per pixel.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/raster_line.h"
#include "viewer/graphics/text_layout.h"

namespace bgi {

using namespace text_layout;

namespace {

// Hershey units around a glyph's cell that its strokes may reach: left of its left edge, right of
// its advance, above and below the baseline. Used only to skip glyphs outside the clip rectangle.
constexpr int kReachSide = 16, kReachUp = 32, kReachDown = 16;

// Hershey units by which vertical text sits lower than its width alone would put it.
constexpr int kVerticalDrop = 5;

// Places text-relative points on the viewport: a runs along the text from its start, b across it
// from the baseline (downwards for horizontal text, rightwards for vertical text).
struct Placement {
  bool vertical;
  int originX, originY;  // where a = 0, b = 0 lands
  int x(int a, int b) const { return vertical ? originX + b : originX + a; }
  int y(int a, int b) const { return vertical ? originY - a : originY + b; }
};

// Pixels along the text from the glyph's cell start to a point `h` Hershey units right of the
// cell's origin: scaled, and narrowed when the glyph is wider than the font allows.
int alongGlyph(const StrokeFont& font, const fontdata::HersheyGlyph& glyph, int h, int origin, const Scale& x) {
  const int limit = font.maxInkWidth;
  const int span = glyph.inkRight - glyph.inkLeft;
  if (limit == 0 || span <= limit) return x.apply(h);
  const int left = glyph.inkLeft - origin;
  return x.apply(left) + (h - left) * limit * x.mul / (span * x.div);
}

// Where the glyph's point (hx, hy) lands on the viewport, its cell starting `start` pixels along
// the text.
void placePoint(const StrokeFont& font, const fontdata::HersheyGlyph& glyph, int hx, int hy, int origin, int start,
                const StrokeScale& scale, const Placement& place, int& px, int& py) {
  const int a = start + alongGlyph(font, glyph, hx - origin, origin, scale.x);
  const int b = scale.y.apply(hy - kHersheyBaseline * font.grid + font.drop);
  px = place.x(a, b);
  py = place.y(a, b);
}

// A face set on a finer grid than the Hershey unit lists, after a doubled pen lift, the strokes
// that fill the space between its strokes side by side (fonts/tools/stroke_bands.h). They show
// only where a Hershey unit spans more than 3/2 pixels (size 6 and up for the triplex script),
// where the strokes themselves part; at smaller sizes the strokes side by side are the band, as
// the classic screens show them at sizes 1-5.
bool bandsStart(const int8_t* points, int i) {
  return i > 0 && points[2 * i] == fontdata::kPenUp && points[2 * i - 2] == fontdata::kPenUp;
}

bool drawsBands(const StrokeFont& font, const Scale& x) { return font.grid > 1 && 2 * x.mul * font.grid > 3 * x.div; }

// Hands each of one glyph's strokes to `segment` as a line between two placed points (a lone
// point as a line of no length) with the number of its pen-down run, its cell starting `start`
// pixels along the text.
template <typename Segment>
void forEachStroke(const StrokeFont& font, const fontdata::HersheyGlyph& glyph, int origin, int start,
                   const StrokeScale& scale, const Placement& place, Segment&& segment) {
  const int8_t* points = font.face->points + 2 * glyph.firstPoint;
  const bool bands = drawsBands(font, scale.x);
  bool penDown = false;
  int lastX = 0, lastY = 0, run = -1;
  for (int i = 0; i < glyph.pointCount; ++i) {
    if (!bands && bandsStart(points, i)) break;
    if (points[2 * i] == fontdata::kPenUp) {
      penDown = false;
      continue;
    }
    if (!penDown) ++run;
    int px = 0, py = 0;
    placePoint(font, glyph, points[2 * i], points[2 * i + 1], origin, start, scale, place, px, py);
    segment(penDown ? lastX : px, penDown ? lastY : py, px, py, run);
    penDown = true;
    lastX = px;
    lastY = py;
  }
}

struct Segment {
  int x1, y1, x2, y2;
};

// True when (x, y) lies within radius of the segment (integer arithmetic, 64-bit products).
[[gnu::always_inline]] inline bool nearSegment(const Segment& s, int x, int y, int radius) {
  const int64_t dx = s.x2 - s.x1, dy = s.y2 - s.y1, px = x - s.x1, py = y - s.y1;
  const int64_t r2 = static_cast<int64_t>(radius) * radius, len2 = dx * dx + dy * dy;
  const int64_t t = px * dx + py * dy;
  if (len2 == 0 || t <= 0) return px * px + py * py <= r2;
  if (t >= len2) return (x - s.x2) * int64_t{x - s.x2} + (y - s.y2) * int64_t{y - s.y2} <= r2;
  const int64_t cross = px * dy - py * dx;
  return cross * cross <= r2 * len2;
}

// Hershey units within which a stroke's end meets another stroke (times the font's grid). The faces end some strokes a
// fraction of a unit short of the stroke they join (the bar of "A"), and each point rounds to
// pixels on its own; either parts the end from that stroke at some sizes and opens a counter.
constexpr int kJoinReach = 1;

// One stroke of a glyph in Hershey units, with its pen-down run and its box widened by the reach
// (a point outside it cannot meet the stroke, which is cheaper to see than the distance).
struct UnitStroke {
  Segment units;
  int run;
  int left, top, right, bottom;
};

// The glyph's strokes of some length, in drawing order.
void unitStrokes(const StrokeFont& font, const fontdata::HersheyGlyph& glyph, std::vector<UnitStroke>& strokes) {
  strokes.clear();
  const int reach = kJoinReach * font.grid;
  const int8_t* points = font.face->points + 2 * glyph.firstPoint;
  int run = -1;
  for (int i = 0; i < glyph.pointCount && !bandsStart(points, i); ++i) {
    const bool penDown = i > 0 && points[2 * i - 2] != fontdata::kPenUp;
    if (points[2 * i] == fontdata::kPenUp) continue;
    if (!penDown) {
      ++run;
      continue;
    }
    const int x1 = points[2 * i - 2], y1 = points[2 * i - 1], x2 = points[2 * i], y2 = points[2 * i + 1];
    if (x1 == x2 && y1 == y2) continue;
    strokes.push_back({{x1, y1, x2, y2},
                       run,
                       std::min(x1, x2) - reach,
                       std::min(y1, y2) - reach,
                       std::max(x1, x2) + reach,
                       std::max(y1, y2) + reach});
  }
}

// True when two strokes run within about 15 degrees of each other: an end beside a stroke (the
// doubled strokes of the triplex face) is no junction, and fills run between the two.
bool sideBySide(const Segment& a, const Segment& b) {
  const int64_t ax = a.x2 - a.x1, ay = a.y2 - a.y1, bx = b.x2 - b.x1, by = b.y2 - b.y1;
  const int64_t cross = ax * by - ay * bx;
  return 16 * cross * cross < (ax * ax + ay * ay) * (bx * bx + by * by);
}

// Strokes of its own run this close (in strokes) to an end are the curve it ends, not a junction.
constexpr std::size_t kOwnCurve = 2;

// Lists the joins of the end of stroke `at` (Hershey units ux, uy) with every other stroke it meets
// (of its own run only, for a point inside a run).
void findJoinsOfEnd(const std::vector<UnitStroke>& strokes, std::size_t at, bool firstEnd, bool ownRunOnly, int reach,
                    std::vector<StrokeJoin>& joins) {
  const Segment& u = strokes[at].units;
  const int ux = firstEnd ? u.x1 : u.x2, uy = firstEnd ? u.y1 : u.y2;
  for (std::size_t j = 0; j < strokes.size(); ++j) {
    const UnitStroke& s = strokes[j];
    if (ux < s.left || ux > s.right || uy < s.top || uy > s.bottom) continue;
    const bool ownRun = s.run == strokes[at].run;
    if ((ownRunOnly && !ownRun) || (ownRun && (j > at ? j - at : at - j) <= kOwnCurve)) continue;
    if (!nearSegment(s.units, ux, uy, reach)) continue;
    if (!ownRunOnly && sideBySide(u, s.units)) continue;
    const auto unit = [](int v) { return static_cast<int8_t>(v); };
    joins.push_back({unit(ux), unit(uy), unit(s.units.x1), unit(s.units.y1), unit(s.units.x2), unit(s.units.y2)});
  }
}

// Where a stroke's end meets another stroke in the glyph's own units, or a run's curve comes back
// to within a unit of itself (the loops of script "f" and "q"), the drawing keeps them touching
// at every size, so the counters a glyph closes stay closed; the strokes themselves are drawn as
// they are. Runs side by side (the triplex face's strokes) are joined at their ends only. These
// depend on the units alone, so they are found once a glyph.
void findJoins(const std::vector<UnitStroke>& strokes, int reach, std::vector<StrokeJoin>& joins) {
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    if (i == 0 || strokes[i - 1].run != strokes[i].run) findJoinsOfEnd(strokes, i, true, false, reach, joins);
    const bool runEnds = i + 1 == strokes.size() || strokes[i + 1].run != strokes[i].run;
    findJoinsOfEnd(strokes, i, false, !runEnds, reach, joins);
  }
}

// Each join as it lands at this size: a short line from the end to the other stroke's nearest
// drawn pixel, where the two do not already touch.
template <typename Place, typename Line>
void placeJoins(const std::vector<StrokeJoin>& joins, Place&& place, Line&& line) {
  for (const StrokeJoin& join : joins) {
    int px = 0, py = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    place(join.ex, join.ey, px, py);
    place(join.x1, join.y1, x1, y1);
    place(join.x2, join.y2, x2, y2);
    int64_t best = -1;
    int nx = 0, ny = 0;
    rasterLine(x1, y1, x2, y2, [&](int x, int y) {
      const int64_t d = int64_t{x - px} * (x - px) + int64_t{y - py} * (y - py);
      if (best < 0 || d < best) best = d, nx = x, ny = y;
    });
    if (std::abs(nx - px) > 1 || std::abs(ny - py) > 1) line(px, py, nx, ny);
  }
}

// The glyph as placed at this size and direction, its cell starting `start` pixels along the text:
// its strokes and the joins that keep their ends on the strokes they meet. `origin` is the x of its
// cell in its own units.
void placeGlyph(const StrokeFont& font, const fontdata::HersheyGlyph& glyph, int origin, int start,
                const StrokeScale& scale, const Placement& place, StrokeJoinCache& joinCache,
                std::vector<GlyphLine>& placed) {
  const auto add = [&placed](int x1, int y1, int x2, int y2) { placed.push_back({x1, y1, x2, y2}); };
  forEachStroke(font, glyph, origin, start, scale, place,
                [&add](int x1, int y1, int x2, int y2, int) { add(x1, y1, x2, y2); });
  if (font.keepsGaps) return;
  const std::vector<StrokeJoin>& joins = joinCache.of(&glyph, [&](std::vector<StrokeJoin>& found) {
    std::vector<UnitStroke> strokes;
    unitStrokes(font, glyph, strokes);
    findJoins(strokes, kJoinReach * font.grid, found);
  });
  const auto placeUnit = [&](int hx, int hy, int& px, int& py) {
    placePoint(font, glyph, hx, hy, origin, start, scale, place, px, py);
  };
  placeJoins(joins, placeUnit, add);
}

}  // namespace

void BgiDevice::drawStrokedText(const StrokeFont& font, int x, int y, std::string_view text) {
  const StrokeScale scale = strokeScale(font, state_.text.charsize);
  int width = 0;
  for (char c : text) width += glyphAdvance(font, static_cast<unsigned char>(c), scale);
  const int along = alongOffset(state_.text.horiz, width);
  const int base = baselineOffset(font, scale.y, state_.text.vert);
  const bool vertical = state_.text.direction == VERT_DIR;
  // Vertical text starts at the bottom: left-justified, it hangs below the point, its first glyph
  // a little more than the width below y (as the classic fonts place it).
  const int drop = scale.x.apply(kVerticalDrop * font.grid);
  const Placement place =
      vertical ? Placement{true, x + base, y + width - along + drop} : Placement{false, x - along, y + base};

  ClipRect clip = clipRect();  // made viewport-relative, like the points
  clip.left -= state_.viewport.left;
  clip.right -= state_.viewport.left;
  clip.top -= state_.viewport.top;
  clip.bottom -= state_.viewport.top;
  const int acrossLow = scale.y.apply(-kReachUp * font.grid), acrossHigh = scale.y.apply(kReachDown * font.grid);
  const auto color = static_cast<uint8_t>(state_.color);
  // The clip rectangle, taken once for the whole text (plotPixel would take it for every pixel).
  const auto plot = [this, &clip, color](int px, int py) {
    if (clip.contains(px, py)) screen_.at(absX(px), absY(py)) = color;
  };

  // The whole line lies across the text from acrossLow to acrossHigh; when that band misses
  // the clip rectangle nothing shows.
  if (vertical ? place.x(0, acrossHigh) < clip.left || place.x(0, acrossLow) > clip.right
               : place.y(0, acrossHigh) < clip.top || place.y(0, acrossLow) > clip.bottom) {
    return;
  }
  int pen = 0;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const fontdata::HersheyGlyph* glyph = glyphOf(font, c);
    if (glyph == nullptr) continue;
    const int start = pen, advance = glyphAdvance(font, c, scale);
    pen += advance;
    const int alongLow = start + scale.x.apply(-kReachSide * font.grid),
              alongHigh = pen + scale.x.apply(kReachSide * font.grid);
    // The text only moves one way, so once a glyph's box has passed the clip rectangle every
    // later one has too.
    if (vertical ? place.y(alongLow, 0) < clip.top : place.x(alongLow, 0) > clip.right) break;
    if (vertical ? place.y(alongHigh, 0) > clip.bottom : place.x(alongHigh, 0) < clip.left) continue;
    const int origin = glyphCell(font, *glyph, c).origin;
    if (forms_ == Forms::kPlain) {
      // The plain form of what follows: the glyph's lines placed where it stands and walked at
      // every draw. Each line's pixels lie in the box of its ends.
      std::vector<GlyphLine> lines;
      placeGlyph(font, *glyph, origin, start, scale, place, strokeJoins_, lines);
      for (const GlyphLine& l : lines) {
        rasterLine(l.x1, l.y1, l.x2, l.y2, plot);
        changed_.add(absX(std::min(l.x1, l.x2)), absY(std::min(l.y1, l.y2)), absX(std::max(l.x1, l.x2)),
                     absY(std::max(l.y1, l.y2)), clipRect());
      }
      continue;
    }
    // Every point moves with the cell's start alone (Bresenham's lines too), so a glyph's pixels
    // are found once at each size and direction.
    const PlacedGlyphCache::Key key{&font, glyph, std::clamp<int>(state_.text.charsize, 0, 10), vertical};
    const PlacedGlyph& placed = placedGlyphs_.of(key, [&](PlacedGlyph& pixels) {
      std::vector<GlyphLine> lines;
      placeGlyph(font, *glyph, origin, 0, scale, Placement{vertical, 0, 0}, strokeJoins_, lines);
      pixels.pixels.reserve(lines.size() * 4);
      for (const GlyphLine& l : lines) {
        rasterLine(l.x1, l.y1, l.x2, l.y2, [&pixels](int px, int py) {
          pixels.pixels.push_back({static_cast<int16_t>(px), static_cast<int16_t>(py)});
        });
      }
      pixels.finish();
    });
    const int cellX = place.x(start, 0), cellY = place.y(start, 0);
    changed_.add(absX(cellX + placed.left), absY(cellY + placed.top), absX(cellX + placed.right),
                 absY(cellY + placed.bottom), clipRect());
    if (cellX + placed.left >= clip.left && cellX + placed.right <= clip.right && cellY + placed.top >= clip.top &&
        cellY + placed.bottom <= clip.bottom) {
      // Inside the clip rectangle, which lies on the screen: every pixel is.
      uint8_t* const pixels = screen_.pixels.data();
      const std::ptrdiff_t cell = std::ptrdiff_t{absY(cellY)} * kScreenWidth + absX(cellX);
      for (const int32_t offset : placed.offsets) pixels[cell + offset] = color;
    } else {
      for (const GlyphPixel& p : placed.pixels) plot(cellX + p.x, cellY + p.y);
    }
  }
}

}  // namespace bgi
