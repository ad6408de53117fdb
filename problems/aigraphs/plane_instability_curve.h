// Instability curve of a plane system ("Искусственный интеллект" tab, problem 2).
#pragma once

#include <string>

/// Head: the answer table (the curve's equation, its type) and the statement.
void AI02Head();
/// One variant: a system of two second-order equations, the initial
/// velocities and the order; the answer is the instability curve with its
/// integer coefficients reduced, and the curve's type.
void AI02Variant();

/// The type text of the curve A x^2 + B y^2 + 2C x + 2D y + F = 0 (no xy
/// term): every applicable text in a fixed order; "" only when every
/// coefficient but F vanishes.
/// (1, 4, 0, 0, -4) gives " Эллипс; $a=     2.0000$, $b=     1.0000$ ".
std::string ConicTypeText(double a, double b, double c, double d, double f);
