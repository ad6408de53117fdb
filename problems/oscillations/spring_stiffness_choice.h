// Two degrees of freedom: the stiffness c2 that brings the natural
// frequencies closest ("Колебания" tab, problem 2 at level 1).
#pragma once

/// The bodies, coefficients and answer of one variant. Bodies 2 and 4 are the
/// cylinders with fixed axes, 3 the pulley hanging on their rims, 6 a load
/// under the pulley, 1 and 5 the bodies at the springs c1 and c2.
struct SpringChoice {
  int mass[7] = {};             ///< M1..M6 (kg) after the removal; index 0 unused
  int present[4] = {};          ///< the three bodies with mass, ascending; index 0 unused
  int u1 = 0, u2 = 0;           ///< inertia of bodies 1 and 5 on their coordinate, kg
  int s1 = 1, s2 = 1;           ///< spring c1 acts on x with the stiffness c1 s2 / s1
  int A1 = 0, A2 = 0, A12 = 0;  ///< eight times a_xx, a_ss, a_xs
  int c1 = 0, c2 = 0;           ///< the given and the sought stiffness, N/m
  double w1 = 0, w2 = 0;        ///< natural frequencies, rad/s
};

/// Rewrites the removed bodies' parameters in place: p3 = p4 = 3 become
/// p3 = 5, p4 = 4; the two then name distinct bodies among 1, 2, 4, 5.
void RemapRemovedBodies(int& p3, int& p4);

/// Masses, inertia sums, stiffnesses and frequencies of a variant, with p3 and
/// p4 already remapped.
SpringChoice SolveSpringChoice(int p1, int p2, int p3, int p4, int p6, int p7);

/// The spring saveboxes, answer table and statement.
void Oscillations02Head();
/// The figure, the masses and c1, and the answer row.
void Oscillations02Variant();
