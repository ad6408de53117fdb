// Mechanism with two degrees of freedom ("Кинематика" tab, problem 25): the
// chain O-A-B-C-F with the branch B-D-E on a grid; two angular velocities are
// given and all six asked, as one integer vector reduced to lowest terms.
#pragma once

#include <array>

/// One variant's linkage in grid units. The parameters are the adjusted ones
/// (the variant entry writes p1 and p2 back to the shared parameters).
struct TwoFreedomLinkage {
  int p1 = 1, p2 = 1;  ///< the direction codes of AO and CF after the adjustments
  int ab = 0, bc = 0, c = 0, s = 1;
  /// O, A, B, C, F, D, E as points 1..7.
  std::array<double, 8> x{}, y{};
  /// ωOA, ωAB, ωBC, ωFC, ωDB, ωDE as 0..5, reduced.
  std::array<int, 6> omega{};
};

/// The linkage of the seven parameters (P1, P2 1..7, P3 1..4, P4 1..3, P5 1..4,
/// P6, P7 1..9).
TwoFreedomLinkage MakeTwoFreedomLinkage(int p1, int p2, int p3, int p4, int p5, int p6, int p7);

void Kinematics25Head();
void Kinematics25Variant();
