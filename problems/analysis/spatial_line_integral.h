// Line integral of the first kind over a spatial curve ("Анализ" tab, problem 33).
#pragma once

/// The curve, the function and the integral with respect to arc length.
struct SpatialLineIntegral {
  bool helix = false;  ///< else the conical spiral (t cos t, t sin t, t)
  /// Spiral: 1 z, 2 x^2 + y^2, 3 z^2 - 1.
  int function = 0;
  /// Helix (cos t, sin t, a t) and c1 x + c2 y + c3 x^2 + c4 y^2.
  int a = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0;
  int upper = 0;  ///< t runs from 0 to upper
  double value = 0;
};

/// The integral of parameters p1..p7.
SpatialLineIntegral SpatialLineIntegralOf(int p1, int p2, int p3, int p4, int p5, int p6, int p7);

/// Head: the statement, the reference and the answer table; caps Level at 4
/// for this run.
void Analysis33Head();
/// One variant: the function and the curve.
void Analysis33Variant();
