// Line integral of the second kind over a triangular contour ("Анализ" tab, problem 24).
#pragma once

#include <array>

/// The 1-form P dx + Q dy over a right triangle with unit legs and the
/// integrals over its sides in the direction of the figure.
struct TriangleLineIntegral {
  int function = 0;  ///< f: 1 x^2, 2 y^2, 3 xy
  int k1 = 0, k2 = 0;
  /// 1: f dx + (k1 x + k2 y) dy, 2: (k1 x + k2 y) dx + f dy,
  /// 3: (k1 + k2 y) dx + (x + f) dy, 4: (k1 + k2 x) dx + (y + f) dy.
  int form = 0;
  int direction = 0;  ///< -1 clockwise, +1 counterclockwise
  /// Vertices 1..3 in units, counterclockwise; entry 0 unused, entry 4 repeats 1.
  std::array<double, 5> x{}, y{};
  std::array<double, 3> sides{};  ///< side i runs from vertex i+1 to vertex i+2, times direction
  double sum = 0;
};

/// The integral of parameters p1..p6.
TriangleLineIntegral TriangleLineIntegralOf(int p1, int p2, int p3, int p4, int p5, int p6);

/// The integral of the variant's 1-form along the segment (x1, y1) to (x2, y2).
double SegmentLineIntegral(const TriangleLineIntegral& l, double x1, double y1, double x2,
                           double y2);

/// Main: f of p1: "x^2", "y^2" or "xy" (any other value).
void WriteLineIntegrandFunction(int p1);

/// Head: the answer table, the statement and the axes savebox "axess".
void Analysis24Head();
/// One variant: the statement again, the 1-form and the triangle over the axes.
void Analysis24Variant();
