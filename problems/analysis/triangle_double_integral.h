// Double integral over a triangle ("Анализ" tab, problem 26).
#pragma once

#include <array>

/// The integrand alpha x + beta y + gamma over the triangle ABC.
struct TriangleIntegral {
  int form = 0;  ///< 1: alpha x + gamma, 2: alpha x + beta y, 3: beta y + gamma
  int alpha = 0, beta = 0, gamma = 0;
  int xa = 0, ya = 0, xb = 0, yb = 0, xc = 0, yc = 0;
  int twiceArea = 0;  ///< positive: ABC runs counterclockwise
  int numerator = 0;  ///< the integral is numerator / 6
  /// The sides AB, AC, BC as reduced (a, b, c) of a x + b y + c = 0.
  std::array<std::array<int, 3>, 3> sides{};
};

/// The integral of parameters p1..p7.
TriangleIntegral TriangleIntegralOf(int p1, int p2, int p3, int p4, int p5, int p6, int p7);

/// Head: the answer table and the statement.
void Analysis26Head();
/// One variant: the integrand and the vertices.
void Analysis26Variant();
