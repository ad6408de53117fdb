// Plane mechanism with a rolling disk ("Кинематика" tab, problem 26, kind 1)
// and its virtual-work form ("Динамика" tab, problem 24, kind 2): a crank OA
// drives four links, one of them a disk rolling on a horizontal surface.
#pragma once

#include <array>

/// One variant's mechanism in centimetres (A at the origin), its reduced
/// angular velocities and the equilibrium data of the virtual-work form.
struct RollingDiskMechanism {
  int scheme = 1;
  int p2 = 1, p3 = 1, p4 = 1;          ///< the parameters after the scheme's remaps
  std::array<double, 9> x{}, y{};      ///< points 1..8 (O = 1, A = 2)
  std::array<int, 5> w{};              ///< W0 the crank, W1..W4 as the row's links
  int m1 = 0, m2 = 0;                  ///< the multipliers the moments are built from
  int moment1 = 0, moment2 = 0, force = 0;
  /// The whole numbers the data text prints (unused ones 0).
  int a = 0, crank = 0, l = 0, b = 0, g = 0, xk = 0, wn = 0;
};

/// The mechanism of the seven parameters (P1 1..5 the scheme, P2 1..6,
/// P3 1..3, P4 1..3, P5 1..4, P6 1..4, P7 1..4).
RollingDiskMechanism MakeRollingDiskMechanism(int p1, int p2, int p3, int p4, int p5, int p6,
                                              int p7);

/// kind 1: the angular velocities are asked; kind 2: the force F keeping the
/// mechanism in equilibrium under two moments.
void Kinematics26Head(int kind);
void Kinematics26Variant(int kind);
