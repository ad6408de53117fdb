// Applications of the definite integral: a volume and arc lengths ("Анализ" tab, problem 31).
#pragma once

/// The three items of a variant and their values.
struct VolumeAndLengths {
  // Item 1: y = A e^x + D and y = e e^{2x} + C rotated about 0x, x from 0 to ln B.
  int bigA = 0, bigD = 0, e = 0, bigC = 0, bigB = 0;
  double volume = 0;
  // Item 2: x = a sin t - cos(a t), y = a cos t - sin(a t), t in [0, pi/upper2]
  // (trigonometric), or x = t^2, y = a t^3, t in [0, T].
  int a2 = 0, upper2 = 0;
  bool trigonometric = false;
  double length2 = 0;
  // Item 3: rho = e^{a phi} or phi^2 on [0, T], or rho = c + phi on [lo, hi].
  int curve3 = 0;  ///< 1: exponential spiral, 2: phi^2, 3: c + phi
  int a3 = 0, c3 = 0, lo3 = 0, hi3 = 0;
  double length3 = 0;
};

/// The items of parameters p1..p5.
VolumeAndLengths VolumeAndLengthsOf(int p1, int p2, int p3, int p4, int p5);

/// Head: the answer table with three numbered columns (four in named mode).
void Analysis31Head();
/// One variant: the three items with decimal answers.
void Analysis31Variant();
