// Double integral by a change of variables ("Анализ" tab, problem 23).
#pragma once

/// The parallelogram a <= y - px <= b, 0 <= y + rx <= s, the integrand's
/// form 1..8 and the integral over it.
struct JacobianIntegral {
  int form = 0;
  int p = 0, a = 0, b = 0, r = 0, s = 0;
  double value = 0;
};

/// The integral of parameters p1..p5.
JacobianIntegral JacobianIntegralOf(int p1, int p2, int p3, int p4, int p5);

/// Head: the answer table, the statement and the reference.
void Analysis23Head();
/// One variant: the statement again, the integrand and the four lines.
void Analysis23Variant();
