// Stroked text: each glyph's Hershey strokes scaled to the character size and drawn as thin
// lines in the current colour (copy mode, whatever the line style and thickness), clipped per pixel.
#include <algorithm>
#include <cstdint>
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

// Pixels added to a heavy font's pen width at its own size (size 4), and the least at any size:
// scripts seed their fills near the edges of the classic letters, and ours stand a pixel or so
// from where those did. Shapes part by more pixels the larger they are drawn, so the slack grows
// with the character size above size 4.
constexpr int kPenSlack = 3;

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

// Hands each of one glyph's strokes to `segment` as a line between two placed points (a lone
// point as a line of no length) with the number of its pen-down run, its cell starting `start`
// pixels along the text.
template <typename Segment>
void forEachStroke(const StrokeFont& font, const fontdata::HersheyGlyph& glyph, int origin, int start,
                   const StrokeScale& scale, const Placement& place, Segment&& segment) {
  const int8_t* points = font.face->points + 2 * glyph.firstPoint;
  bool penDown = false;
  int lastX = 0, lastY = 0, run = -1;
  for (int i = 0; i < glyph.pointCount; ++i) {
    if (points[2 * i] == fontdata::kPenUp) {
      penDown = false;
      continue;
    }
    if (!penDown) ++run;
    const int a = start + alongGlyph(font, glyph, points[2 * i] - origin, origin, scale.x);
    const int b = scale.y.apply(points[2 * i + 1] - kHersheyBaseline + font.drop);
    const int px = place.x(a, b), py = place.y(a, b);
    segment(penDown ? lastX : px, penDown ? lastY : py, px, py, run);
    penDown = true;
    lastX = px;
    lastY = py;
  }
}

// Hershey units across which a pen-down run is a dot (".", ":", the foot of "!").
constexpr int kDotExtent = 2;

// The glyph's pen-down runs that are dots, one bit each (the first 32 runs).
uint32_t dotRuns(const StrokeFont& font, const fontdata::HersheyGlyph& glyph) {
  const int8_t* points = font.face->points + 2 * glyph.firstPoint;
  uint32_t dots = 0;
  int run = -1, left = 0, right = 0, top = 0, bottom = 0;
  const auto close = [&] {
    if (run >= 0 && run < 32 && right - left <= kDotExtent && bottom - top <= kDotExtent) dots |= 1u << run;
  };
  bool penDown = false;
  for (int i = 0; i < glyph.pointCount; ++i) {
    const int x = points[2 * i], y = points[2 * i + 1];
    if (x == fontdata::kPenUp) {
      penDown = false;
      continue;
    }
    if (!penDown) {
      close();
      ++run;
      left = right = x;
      top = bottom = y;
    }
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
    penDown = true;
  }
  close();
  return dots;
}

struct Segment {
  int x1, y1, x2, y2;
  bool solid;  // part of a dot, drawn filled
};

// True when (x, y) lies within radius of the segment (integer arithmetic, 64-bit products).
bool nearSegment(const Segment& s, int x, int y, int radius) {
  const int64_t dx = s.x2 - s.x1, dy = s.y2 - s.y1, px = x - s.x1, py = y - s.y1;
  const int64_t r2 = static_cast<int64_t>(radius) * radius, len2 = dx * dx + dy * dy;
  const int64_t t = px * dx + py * dy;
  if (len2 == 0 || t <= 0) return px * px + py * py <= r2;
  if (t >= len2) return (x - s.x2) * int64_t{x - s.x2} + (y - s.y2) * int64_t{y - s.y2} <= r2;
  const int64_t cross = px * dy - py * dx;
  return cross * cross <= r2 * len2;
}

// A heavy glyph: every stroke widened to a capsule of the given radius; only the edge of their
// union is drawn, so the letter is hollow and closed, but the dots of signs are drawn whole, as
// the classic heavy font's small marks are solid (scripts fill the dot of its "i"). The mask
// covers the glyph's box only.
template <typename Plot>
void hollowGlyph(const std::vector<Segment>& segments, int radius, Plot&& plot) {
  if (segments.empty()) return;
  int left = segments[0].x1, right = left, top = segments[0].y1, bottom = top;
  for (const Segment& s : segments) {
    left = std::min({left, s.x1, s.x2});
    right = std::max({right, s.x1, s.x2});
    top = std::min({top, s.y1, s.y2});
    bottom = std::max({bottom, s.y1, s.y2});
  }
  left -= radius;
  top -= radius;
  const int width = right + radius - left + 1, height = bottom + radius - top + 1;
  std::vector<uint8_t> mask(static_cast<std::size_t>(width) * height, 0);
  for (const Segment& s : segments) {
    const int x0 = std::min(s.x1, s.x2) - radius - left, x1 = std::max(s.x1, s.x2) + radius - left;
    const int y0 = std::min(s.y1, s.y2) - radius - top, y1 = std::max(s.y1, s.y2) + radius - top;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        auto& m = mask[static_cast<std::size_t>(y) * width + x];
        if (m != 2 && nearSegment(s, x + left, y + top, radius)) m = s.solid ? 2 : 1;
      }
    }
  }
  const auto at = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && mask[static_cast<std::size_t>(y) * width + x];
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool solid = mask[static_cast<std::size_t>(y) * width + x] == 2;
      if (at(x, y) && (solid || !(at(x - 1, y) && at(x + 1, y) && at(x, y - 1) && at(x, y + 1)))) {
        plot(x + left, y + top);
      }
    }
  }
}

}  // namespace

void BgiDevice::drawStrokedText(const StrokeFont& font, int x, int y, std::string_view text) {
  const StrokeScale scale = strokeScale(font, state_.text.charsize);
  int width = 0;
  for (unsigned char c : text) width += glyphAdvance(font, c, scale);
  const int along = alongOffset(state_.text.horiz, width);
  const int base = baselineOffset(font, scale.y, state_.text.vert);
  const bool vertical = state_.text.direction == VERT_DIR;
  // Vertical text starts at the bottom: left-justified, it hangs below the point, its first glyph
  // a little more than the width below y (as the classic fonts place it).
  const int drop = scale.x.apply(kVerticalDrop);
  const Placement place =
      vertical ? Placement{true, x + base, y + width - along + drop} : Placement{false, x - along, y + base};

  ClipRect clip = clipRect();  // made viewport-relative, like the points
  clip.left -= state_.viewport.left;
  clip.right -= state_.viewport.left;
  clip.top -= state_.viewport.top;
  clip.bottom -= state_.viewport.top;
  const int acrossLow = scale.y.apply(-kReachUp), acrossHigh = scale.y.apply(kReachDown);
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
  const int slack = std::max(kPenSlack, scale.size.apply(kPenSlack));
  const int radius = font.outlineWidth == 0 ? 0 : (scale.x.apply(font.outlineWidth) + slack) / 2;
  std::vector<Segment> segments;
  int pen = 0;
  for (unsigned char c : text) {
    const fontdata::HersheyGlyph* glyph = glyphOf(font, c);
    if (glyph == nullptr) continue;
    const int start = pen, advance = glyphAdvance(font, c, scale);
    pen += advance;
    const int alongLow = start + scale.x.apply(-kReachSide), alongHigh = pen + scale.x.apply(kReachSide);
    // The text only moves one way, so once a glyph's box has passed the clip rectangle every
    // later one has too.
    if (vertical ? place.y(alongLow, 0) < clip.top : place.x(alongLow, 0) > clip.right) break;
    if (vertical ? place.y(alongHigh, 0) > clip.bottom : place.x(alongHigh, 0) < clip.left) continue;
    const int origin = glyphCell(font, *glyph, c).origin;
    if (radius == 0) {
      forEachStroke(font, *glyph, origin, start, scale, place,
                    [&plot](int x1, int y1, int x2, int y2, int) { rasterLine(x1, y1, x2, y2, plot); });
      continue;
    }
    segments.clear();
    const uint32_t dots = isLetter(c) ? 0 : dotRuns(font, *glyph);  // the dots of i and j stay hollow
    forEachStroke(font, *glyph, origin, start, scale, place,
                  [&segments, dots](int x1, int y1, int x2, int y2, int run) {
                    segments.push_back({x1, y1, x2, y2, run < 32 && ((dots >> run) & 1u) != 0});
                  });
    hollowGlyph(segments, radius, plot);
  }
}

}  // namespace bgi
