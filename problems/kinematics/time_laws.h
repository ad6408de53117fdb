// The twelve parametrised laws of time that the space-trajectory and the
// Euler-angle problems of the "Кинематика" tab print and differentiate.
#pragma once

/// A law's whole constants (A, B and the frequency w; unused ones are 0) and
/// its value and first two derivatives at the instant asked for.
struct TimeLaw {
  int a = 0, b = 0, w = 0;
  double f = 0, d1 = 0, d2 = 0;
};

/// Law k (1..12) for the parameters P4 (1..3) and P5 (1..10) at t:
///  1 (A/(2w)) sin(2wt) + Bt, A = w = P4+1, B = P5+1;  2 A/(wt + B), A = P5+4,
///  B = P4+1, w = P4;  3 A (t+1)^(w/10), A = P5+2, w = P4;  4 A e^(t/w),
///  A = P5+11, w = P4+1;  5 A ln(wt + 2), A = P5, w = 5-P4;  6 At^2 + Bt + w,
///  A = P4, B = P5+1, w = 5-P4;  7 (A/(2w)) sin^2(2wt) - Bt, A = w = P4+1,
///  B = P5+1;  8 Bt + (A/(2w)) cos^2(2wt), A = P4+1, B = P5+2, w = 5-P4;
///  9 A sqrt(wt + B), A = B = P5+1, w = 5-P4;  10 B tan(t/A), A = P4+1,
///  B = P4+2;  11 B arcsin(t/A), A = P5+1, B = P4+1;  12 B e^(t^2), B = P5+1.
/// Law 6 with (1, 1) at t = 1 is t^2 + 2t + 4: f 7, f' 4, f'' 2. Any other k
/// is a RunError.
TimeLaw EvaluateTimeLaw(int k, int p4, int p5, double t);
