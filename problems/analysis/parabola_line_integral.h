// Double integral between a parabola and a line ("Анализ" tab, problem 22).
#pragma once

/// The region between y = x^2 + bx x + c0 and y = m x + q, which meet at
/// x = a and x = b, and the integral of x + c over it.
struct ParabolaLineRegion {
  int a = 0, b = 0, c = 0;  ///< the abscissas and the integrand's constant
  int m = 0, q = 0;         ///< the line
  int bx = 0, c0 = 0;       ///< the parabola's coefficients
  int value = 0;            ///< |b - a|^3
};

/// The region of parameters p3..p6.
ParabolaLineRegion ParabolaLineRegionOf(int p3, int p4, int p5, int p6);

/// Head: the statement, the reference and the answer table with its header.
void Analysis22Head();
/// One variant: the integral, the parabola and the line.
void Analysis22Variant();
