// The answer of the ellipse and hyperbola problems of the "Алгебра, геометрия"
// tab (problems 18 and 19): two semi-axes; and the point their statements name.
#pragma once

/// The semi-axes a (along x) and b of a conic centred at the origin.
struct SemiAxes {
  double a = 0, b = 0;
};

/// Answers, no line end: the printed variant number, "&", a and "&", b in
/// width 8 with 4 decimals: " 3" gives "3& 11.1191&  7.7224". A semi-axis
/// that is not a finite number is a RunError, never printed.
void WriteSemiAxesRow(const SemiAxes& axes);

/// Main, no line end: the point in math, so that what follows keeps close to
/// it: WriteConicPoint(9, 8) writes "$(9,8)$".
void WriteConicPoint(double x, double y);
