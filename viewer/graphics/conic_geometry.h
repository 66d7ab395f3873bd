// Which pixels an ellipse of integer radii lights, and which directions an arc covers.
// Pure geometry in centre-relative coordinates with y pointing up; no drawing, no screen.
#pragma once

#include <cstdint>

namespace bgi {

// One quadrant (x >= 0, y >= 0) of the midpoint ellipse of radii a, b, in closed form so that
// any column or row can be asked for without stepping along the curve from its start. Where the
// curve is flatter than 45 degrees it has one pixel per column; where steeper, one per row.
// The pixels are exactly those of the classic incremental midpoint algorithm started at (0, b).
class EllipseQuadrant {
 public:
  EllipseQuadrant(int a, int b);

  int a() const { return a_; }
  int b() const { return b_; }
  // The flat part is the columns 0 .. flatColumns() - 1, one pixel each at (x, columnY(x)).
  int flatColumns() const { return xs_; }
  int columnY(int x) const;
  // The steep part is the rows 0 .. steepTopRow(), one pixel each at (rowX(y), y).
  int steepTopRow() const { return ys_; }
  int rowX(int y) const;
  // The outermost lit x on row y (0 <= y <= b): the half-width of the filled figure's row.
  int rowExtent(int y) const;

 private:
  int yForColumn(int x) const;  // rounded curve height over column x
  int xForRow(int y) const;     // rounded curve half-width on row y
  int steppedY(int x) const;    // the row the stepping reaches at column x

  int a_, b_;
  int xs_ = 0;  // first column of the steep part
  int ys_ = 0;  // its row
};

// The directions an arc covers, as the ellipse's parameter angle (0 at 3 o'clock, counter-
// clockwise, y up). Angles are whole degrees; each is taken modulo 360, and an end at or
// below the start wraps once through 360, so 0..360 (or 90..90+360) is the whole figure.
class ArcSweep {
 public:
  ArcSweep(int startDeg, int endDeg);

  bool full() const { return sweep_ >= 360; }
  int startDeg() const { return start_; }
  int endDeg() const { return start_ + sweep_; }  // may exceed 360
  // Is the point (x, y) of an ellipse of radii a, b within the sweep? The centre always is.
  bool contains(int x, int y, int a, int b) const;

 private:
  int start_ = 0;  // 0 .. 359
  int sweep_ = 0;  // 0 .. 360
};

// The parameter angle of the point (x, y) of an ellipse of radii a, b, in degrees 0 <= d < 360.
double parameterAngle(int x, int y, int a, int b);

// The point of the ellipse at a parameter angle, rounded to the nearest pixel (y up).
struct ConicPoint {
  int x, y;
};
ConicPoint ellipsePointAt(int deg, int a, int b);

// The vertical radius a circle of horizontal radius r gets on the 640 x 350 screen.
inline int16_t aspectRadius(int16_t r) { return static_cast<int16_t>(int32_t{r} * 7750 / 10000); }

}  // namespace bgi
