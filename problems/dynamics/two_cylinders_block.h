// Lagrange equations of two cylinders and a block: the block's acceleration
// ("Динамика" tab, problem 14 at level 1).
#pragma once

/// The block's acceleration is a = F·N/D.
struct AccelerationTerms {
  int D = 0, N = 0;
};

/// D and N of scheme 1..6 for the masses, the kinematic ratios k and c (1 or
/// 2), s (which body carries the force in schemes 1 to 3) and f (schemes 4
/// and 5). Scheme 1 with k = c = 1, s = 2 and masses 1, 2, 1 gives
/// N = -4, D = 32.
AccelerationTerms ComputeAccelerationTerms(int scheme, int m1, int m2, int m3, int k, int c, int s,
                                           int f);

/// The hatch savebox, the answer table and the statement.
void Dynamics14HeadLv1();
/// The figure of the scheme, the force and masses, and the acceleration.
void Dynamics14VariantLv1();
