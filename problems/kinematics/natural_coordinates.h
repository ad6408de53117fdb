// Natural coordinates ("Кинематика" tab, problem 3): a point moving with
// constant speed along a plane curve y = y(x).
#pragma once

#include <string>

/// One curve of a variant: its coefficients fitted to the abscissa, the text
/// of y(x), the exact y'(x0), y''(x0) and the speed.
struct NaturalCurve {
  int ka = 0, kb = 0, kc = 0;
  int x0 = 0;              ///< the abscissa printed (curve 18 moves it)
  std::string text;        ///< y(x) as printed after "$y = "
  bool endsLine = false;   ///< the text ends its line
  double slope = 0;        ///< y'(x0)
  double curvature = 0;    ///< y''(x0)
  double speed = 0;        ///< v, a whole number
};

/// Curve 1..27 for P2 (1..4), P3 (1..2) and the abscissa x0 = P4 (1..6).
/// Curve 1 with (1, 1, 2) is y = -2x^2 + 9x + 3: slope 1, y'' -4, speed 1.
/// Any other curve number is a RunError.
NaturalCurve BuildNaturalCurve(int curve, int p2, int p3, int p4);

/// Head: the ten-column answer table and the statement.
void Kinematics03Head();
/// One variant: the curve, the speed and the abscissa; y', y'', the velocity
/// and acceleration components, cos(alpha), a and R.
void Kinematics03Variant();
