// Which pixels an ellipse of integer radii lights, and which directions an arc covers.
// Pure geometry in centre-relative coordinates with y pointing up; no drawing, no screen.
#pragma once

#include <cstdint>

namespace bgi {

// One quadrant (x >= 0, y >= 0) of the ellipse of radii a, b, in closed form so that any
// column or row can be asked for without stepping along the curve from its start. Where the
// curve is flatter than 45 degrees it has one pixel per column; where steeper, one per row.
// The pixels are exactly those of the classic library's incremental algorithm: it starts at
// (0, b) and at each step takes whichever of its two next pixels has the smaller residual
// |F(x, y)|, where F(x, y) = A x^2 + B y^2 - C is the ellipse's equation divided by the square
// of the shorter radius, with the ratio of the squared radii kept in hundredths, rounded down:
// for a >= b, F = 100 x^2 + floor(100 a^2 / b^2) y^2 - 100 a^2. The longer radius is exact; the
// shorter one comes out up to about 0.7 pixel long, so the curve bulges slightly between the
// ends, while the pixels never pass the radii themselves.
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
  int yForColumn(int x) const;  // nearest curve height over column x
  int xForRow(int y) const;     // nearest curve half-width on row y
  int steppedY(int x) const;    // the row the stepping reaches at column x

  int a_, b_;
  // The stepped curve's coefficients; radii reach 32767, so they and their products with
  // squared coordinates need more than 64 bits.
  __int128 ca_ = 0, cb_ = 0, cc_ = 0;  // F(x, y) = ca_ x^2 + cb_ y^2 - cc_
  int xs_ = 0;                         // first column of the steep part
  int ys_ = 0;                         // its row
};

// A point of a figure, centre-relative, y up.
struct ConicPoint {
  int x, y;
};

// The point of the ellipse at a whole-degree parameter angle, as the classic library placed
// the corners of its curves: sine and cosine in 1/16384ths, products rounded down.
ConicPoint ellipseVertex(int deg, int a, int b);

// The parameter angle of the point (x, y) of an ellipse of radii a, b, in degrees 0 <= d < 360.
double parameterAngle(int x, int y, int a, int b);

// The part of an ellipse an arc covers. Angles are whole degrees counter-clockwise from
// 3 o'clock; each is taken modulo 360, and an end at or below the start wraps once through
// 360, so 0..360 (or 90..450) is the whole figure and 90..90 a single direction. The arc
// runs from the start vertex's direction to the end vertex's, both included.
class ArcSweep {
 public:
  ArcSweep(int startDeg, int endDeg, int a, int b);

  bool full() const { return sweep_ >= 360; }
  int startDeg() const { return start_; }
  int endDeg() const { return start_ + sweep_; }  // may exceed 360
  // Is the point (x, y) of the ellipse within the arc? The centre always is; a point on the
  // start vertex's direction but beyond the vertex is not.
  bool contains(int x, int y) const;

 private:
  int a_, b_;
  int start_ = 0;  // 0 .. 359
  int sweep_ = 0;  // 0 .. 360
  double from_ = 0.0, span_ = 360.0;
  ConicPoint first_{0, 0};  // the start vertex
};

// The vertical radius a circle of horizontal radius r gets on the 640 x 350 screen.
inline int16_t aspectRadius(int16_t r) { return static_cast<int16_t>(int32_t{r} * 7750 / 10000); }

}  // namespace bgi
