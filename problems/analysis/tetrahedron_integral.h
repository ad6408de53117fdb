// Triple integral over a tetrahedron ("Анализ" tab, problem 32).
#pragma once

/// The integrand alpha x + beta y + gamma z + delta over the tetrahedron cut
/// from its octant by x/a + y/b + z/c = 1.
struct TetrahedronIntegral {
  int alpha = 0, beta = 0, gamma = 0, delta = 0;
  int a = 0, b = 0, c = 0;
  int value = 0;  ///< the integral, a whole number
};

/// The integral of parameters p1..p7.
TetrahedronIntegral TetrahedronIntegralOf(int p1, int p2, int p3, int p4, int p5, int p6, int p7);

/// Head: the answer table, the statement and the reference.
void Analysis32Head();
/// One variant: the integrand and the plane.
void Analysis32Variant();
