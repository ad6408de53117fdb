// Plane mechanism with a pulley ("Кинематика" tab, problem 28): a four-link
// linkage tied to a disk by a thread that wraps it without slipping; the
// angular velocity of one body is given, those of the other four are asked.
#pragma once

#include <array>

/// One scheme's data in centimetres, before the figure is fitted and
/// mirrored, and its five angular velocities (OA, AB, CB, CD, disk) reduced.
struct PulleyLinkage {
  int scheme = 1;
  int points = 0;                 ///< how many of x, y are used (9 or 11)
  std::array<double, 12> x{}, y{};  ///< points 1..points
  std::array<int, 6> omega{};     ///< omega[1..5], after the reduction
  int given = 1;                  ///< the body whose angular velocity is stated
  /// The scheme's whole numbers, as the statement names them (unused ones 0).
  int r = 0, q = 0, a = 0, s = 0, u = 0, sigma = 0, f = 0, e = 0, g = 0, c = 0, h = 0, k = 0,
      m = 0, n = 0, t = 0, p = 0;
};

/// The linkage of the seven parameters (P1 scheme 1..3, P2 1..128, P3 1..2,
/// P4 1..3, P5 1..4, P6 1..5, P7 1..4). Scheme 1 holds the disk at its printed
/// height (the figure lifts it by 0.2).
PulleyLinkage MakePulleyLinkage(int p1, int p2, int p3, int p4, int p5, int p6, int p7);

void Kinematics28Head();
void Kinematics28Variant();
