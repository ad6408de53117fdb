// The multi-link mechanism in space ("Кинематика" tab, problem 33): a
// triangular plate ABC on two vertical rods AA', CC' and an inclined rod CD,
// all with spherical joints; the velocity of B is given, the plate's angular
// velocity is asked, in whole numbers.
#pragma once

/// Everything a variant derives from its parameters (integer coordinates).
struct SpacePlateSetup {
  int xA = 0, zA = 0, zB = 0;          ///< A = (xA, 0, zA), B = (0, 0, zB)
  int xC = 0, yC = 0, zC = 0;          ///< C
  int xD = 0, yD = 0;                  ///< D = (xD, yD, 0)
  int p = 0, q = 0, r = 0;             ///< the direction of B's velocity
  int omega[3] = {};                   ///< the answer ω, normalised with n
  int n = 0;                           ///< the printed velocity of B is n·(p, q, r)
};

/// The setup of parameters p1 (1..3), p2, p3 (1..64) and p4 (1..32).
/// P2 = P3 = 64, P4 = 32, P1 = 1 gives A(1,0,1), D(1,1,0), direction (1,3,2),
/// ω = (1, -2, 1) with n = -1.
SpacePlateSetup MakeSpacePlateSetup(int p1, int p2, int p3, int p4);

void Kinematics33Head();
void Kinematics33Variant();
