// Stroked text: each glyph's Hershey strokes scaled to the character size and drawn as thin
// lines in the current colour (copy mode, whatever the line style and thickness), clipped per pixel.
#include <algorithm>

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

// Draws one glyph's strokes, its cell starting `start` pixels along the text.
template <typename Plot>
void strokeGlyph(const StrokeFont& font, const fontdata::HersheyGlyph& glyph, int origin, int start,
                 const StrokeScale& scale, const Placement& place, Plot&& plot) {
  const int8_t* points = font.face->points + 2 * glyph.firstPoint;
  bool penDown = false;
  int lastX = 0, lastY = 0;
  for (int i = 0; i < glyph.pointCount; ++i) {
    if (points[2 * i] == fontdata::kPenUp) {
      penDown = false;
      continue;
    }
    const int a = start + scale.x.apply(points[2 * i] - origin);
    const int b = scale.y.apply(points[2 * i + 1] - kHersheyBaseline);
    const int px = place.x(a, b), py = place.y(a, b);
    if (penDown) {
      rasterLine(lastX, lastY, px, py, plot);
    } else {
      plot(px, py);
    }
    penDown = true;
    lastX = px;
    lastY = py;
  }
}

}  // namespace

void BgiDevice::drawStrokedText(const StrokeFont& font, int x, int y, std::string_view text) {
  const StrokeScale scale = strokeScale(font, state_.text.charsize);
  int width = 0;
  for (unsigned char c : text) width += glyphAdvance(font, c, scale.x);
  const int along = alongOffset(state_.text.horiz, width);
  const int base = baselineOffset(font, scale.y, state_.text.vert);
  const bool vertical = state_.text.direction == VERT_DIR;
  // Vertical text starts at the bottom: left-justified, it hangs below the point, its first glyph
  // a little more than the width below y (as the classic fonts place it).
  const int drop = scale.x.apply(kVerticalDrop);
  const Placement place = vertical ? Placement{true, x + base, y + width - along + drop}
                                   : Placement{false, x - along, y + base};

  ClipRect clip = clipRect();  // made viewport-relative, like the points
  clip.left -= state_.viewport.left;
  clip.right -= state_.viewport.left;
  clip.top -= state_.viewport.top;
  clip.bottom -= state_.viewport.top;
  const int acrossLow = scale.y.apply(-kReachUp), acrossHigh = scale.y.apply(kReachDown);
  const auto color = static_cast<uint8_t>(state_.color);
  const auto plot = [this, color](int px, int py) { plotPixel(px, py, color); };

  // The whole line lies across the text from acrossLow to acrossHigh; when that band misses
  // the clip rectangle nothing shows.
  if (vertical ? place.x(0, acrossHigh) < clip.left || place.x(0, acrossLow) > clip.right
               : place.y(0, acrossHigh) < clip.top || place.y(0, acrossLow) > clip.bottom) {
    return;
  }
  int pen = 0;
  for (unsigned char c : text) {
    const fontdata::HersheyGlyph* glyph = glyphOf(font, c);
    if (glyph == nullptr) continue;
    const int start = pen, advance = glyphAdvance(font, c, scale.x);
    pen += advance;
    const int alongLow = start + scale.x.apply(-kReachSide), alongHigh = pen + scale.x.apply(kReachSide);
    // The text only moves one way, so once a glyph's box has passed the clip rectangle every
    // later one has too.
    if (vertical ? place.y(alongLow, 0) < clip.top : place.x(alongLow, 0) > clip.right) break;
    if (vertical ? place.y(alongHigh, 0) > clip.bottom : place.x(alongHigh, 0) < clip.left) continue;
    strokeGlyph(font, *glyph, glyphCell(font, *glyph, c).origin, start, scale, place, plot);
  }
}

}  // namespace bgi
