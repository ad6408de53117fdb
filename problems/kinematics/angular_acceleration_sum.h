// Addition of angular accelerations ("Кинематика" tab, problem 30): a body
// with the transport angular velocity ω_e(t) and the relative ω_r(t), given
// componentwise; the absolute angular acceleration at t = 0 is asked.
#pragma once

#include "figures/numstate.h"

/// The data of a variant, entries 1..3 for x, y, z:
/// ω_e = (X·f(t) + Y), ω_r = (c·t + Z), answer A = X + c + Y × Z.
struct AngularAccelerationSum {
  IntVector3 x, y, z, c;
  IntVector3 function;  ///< 1..4: the f of each component of ω_e
  IntVector3 answer;
};

/// The data of p1 (1..24), p2 (1..10), p3..p5 (1..64) and p7 (1..5).
/// P3 = P4 = P5 = 1 gives X = Y = Z = (2, 1, 1), so c = A - X.
AngularAccelerationSum MakeAngularAccelerationSum(int p1, int p2, int p3, int p4, int p5, int p7);

void Kinematics30Head();
void Kinematics30Variant();
