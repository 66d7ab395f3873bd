// Lines: line, lineto, rectangle and drawpoly, in the current colour, style, thickness and write mode.
#include <algorithm>
#include <array>
#include <cstddef>

#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/line_walk.h"

namespace bgi {
namespace {

// The predefined styles' 16-bit patterns; bit i (from the least significant) lights step i.
constexpr std::array<uint16_t, 4> kLinePatterns = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};

// How a line's pixels are set: colour, XOR or copy, and the 16-bit style pattern.
struct PenStyle {
  uint8_t color;
  bool xorMode;
  uint16_t pattern;
};

PenStyle penStyle(const DeviceState& state) {
  return {static_cast<uint8_t>(state.color), state.writeMode == XOR_PUT,
          state.line.linestyle == USERBIT_LINE ? state.line.upattern
                                               : kLinePatterns[static_cast<std::size_t>(state.line.linestyle)]};
}

// The box of a cut segment (whose endpoints lie on the screen), widened by `across` on each side.
void addSegment(ChangedArea& changed, int x1, int y1, int x2, int y2, int across = 0) {
  changed.add(std::min(x1, x2) - across, std::min(y1, y2) - across, std::max(x1, x2) + across,
              std::max(y1, y2) + across);
}

// One thin segment, endpoints absolute. In XOR mode with `touched`, a pixel already changed by
// this call is left alone. Copy mode with the solid style, the common
// case, tests no pattern bit.
void thinSegment(Framebuffer& screen, ChangedArea& changed, const ClipRect& clip, const PenStyle& pen,
                 XorMarks* touched, int x1, int y1, int x2, int y2) {
  if (!clipSegment(x1, y1, x2, y2, clip)) return;
  addSegment(changed, x1, y1, x2, y2);
  const uint8_t color = pen.color;
  const uint16_t pattern = pen.pattern;
  auto lit = [pattern](int step) { return (pattern >> (step & 15)) & 1; };
  if (pen.xorMode && touched != nullptr) {
    uint8_t* const origin = screen.pixels.data();
    walkLine(screen, x1, y1, x2, y2, [&](uint8_t* p, int step) {
      if (!lit(step)) return;
      if (touched->mark(static_cast<std::size_t>(p - origin))) *p ^= color;
    });
  } else if (pen.xorMode) {
    walkLine(screen, x1, y1, x2, y2, [&](uint8_t* p, int step) {
      if (lit(step)) *p ^= color;
    });
  } else if (pattern == 0xFFFF) {
    walkLine(screen, x1, y1, x2, y2, [color](uint8_t* p, int) { *p = color; });
  } else {
    walkLine(screen, x1, y1, x2, y2, [&](uint8_t* p, int step) {
      if (lit(step)) *p = color;
    });
  }
}

// Draws the segments of one call. In XOR mode a pixel reached twice in one call (the shared corner
// of two sides, a crossing of a polygon) is changed once, so one XOR figure shows whole and the
// same figure drawn again restores the screen.
class LinePen {
 public:
  // marks: the device's, clean, and cleaned again when the pen is done.
  LinePen(Framebuffer& screen, ChangedArea& changed, XorMarks& marks, const DeviceState& state, const ClipRect& clip,
          bool severalSegments)
      : screen_(screen),
        changed_(changed),
        clip_(clip),
        pen_(penStyle(state)),
        thick_(state.line.thickness == THICK_WIDTH),
        touched_(pen_.xorMode && (severalSegments || thick_) ? &marks : nullptr) {}
  ~LinePen() {
    if (touched_ != nullptr) touched_->clear();
  }
  LinePen(const LinePen&) = delete;
  LinePen& operator=(const LinePen&) = delete;

  // Endpoints in absolute screen coordinates.
  void segment(int x1, int y1, int x2, int y2) {
    if (!thick_) {
      thinSegment(screen_, changed_, clip_, pen_, touched_, x1, y1, x2, y2);
      return;
    }
    // Three parallel lines, one pixel apart across the major axis, sharing the pattern's phase.
    const bool xMajor = isXMajor(x1, y1, x2, y2);
    if (solidCopyInside(xMajor, x1, y1, x2, y2)) {
      // Each of the three is the middle one moved by a pixel: one walk sets all three.
      const std::ptrdiff_t across = xMajor ? kScreenWidth : 1;
      addSegment(changed_, x1, y1, x2, y2, 1);
      walkLine(screen_, x1, y1, x2, y2, [color = pen_.color, across](uint8_t* p, int) {
        p[-across] = color;
        p[0] = color;
        p[across] = color;
      });
      return;
    }
    for (int d = -1; d <= 1; ++d) {
      const int ox = xMajor ? 0 : d, oy = xMajor ? d : 0;
      thinSegment(screen_, changed_, clip_, pen_, touched_, x1 + ox, y1 + oy, x2 + ox, y2 + oy);
    }
  }

 private:
  // Whether a thick segment is drawn solid in copy mode with all three of its lines inside the
  // clip rectangle, so that none of them is cut.
  bool solidCopyInside(bool xMajor, int x1, int y1, int x2, int y2) const {
    if (pen_.xorMode || pen_.pattern != 0xFFFF) return false;
    const int wideX = xMajor ? 0 : 1, wideY = xMajor ? 1 : 0;
    return std::min(x1, x2) - wideX >= clip_.left && std::max(x1, x2) + wideX <= clip_.right &&
           std::min(y1, y2) - wideY >= clip_.top && std::max(y1, y2) + wideY <= clip_.bottom;
  }

  Framebuffer& screen_;
  ChangedArea& changed_;
  ClipRect clip_;
  PenStyle pen_;
  bool thick_;
  XorMarks* touched_;  // XOR only: pixels already changed by this call
};

}  // namespace

// A single thin segment, the most common call (curves are made of them), needs no pen; a solid
// one in copy mode, the commonest of all, is cut and walked right here.
void BgiDevice::line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (state_.line.thickness != THICK_WIDTH) {
    const PenStyle pen = penStyle(state_);
    const ClipRect clip = clipRect();
    int ax1 = absX(x1), ay1 = absY(y1), ax2 = absX(x2), ay2 = absY(y2);
    if (pen.xorMode || pen.pattern != 0xFFFF) {
      thinSegment(screen_, changed_, clip, pen, nullptr, ax1, ay1, ax2, ay2);
    } else if (clipSegment(ax1, ay1, ax2, ay2, clip)) {
      addSegment(changed_, ax1, ay1, ax2, ay2);
      walkLine(screen_, ax1, ay1, ax2, ay2, [color = pen.color](uint8_t* p, int) { *p = color; });
    }
    return;
  }
  LinePen pen(screen_, changed_, xorMarks_, state_, clipRect(), false);
  pen.segment(absX(x1), absY(y1), absX(x2), absY(y2));
}

void BgiDevice::lineto(int16_t x, int16_t y) {
  line(state_.cpX, state_.cpY, x, y);
  moveto(x, y);
}

// The outline runs from the top-left corner clockwise; the current position stays.
void BgiDevice::rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  const int16_t corners[] = {left, top, right, top, right, bottom, left, bottom, left, top};
  drawpoly(5, corners);
}

void BgiDevice::drawpoly(int16_t numpoints, const int16_t* polypoints) {
  if (numpoints < 2 || polypoints == nullptr) return;
  LinePen pen(screen_, changed_, xorMarks_, state_, clipRect(), numpoints > 2);
  for (int i = 1; i < numpoints; ++i) {
    pen.segment(absX(polypoints[2 * i - 2]), absY(polypoints[2 * i - 1]), absX(polypoints[2 * i]),
                absY(polypoints[2 * i + 1]));
  }
}

}  // namespace bgi
