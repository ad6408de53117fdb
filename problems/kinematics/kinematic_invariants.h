// Kinematic invariants ("Кинематика" tab, problem 29): the positions and
// velocities of three points A, B, C of a rigid body in space are given; the
// angular velocity ω, its magnitude and ω·v are asked, in whole numbers.
#pragma once

#include "figures/numstate.h"

/// The data of a variant; vectors with entries 1..3 for x, y, z.
struct KinematicInvariants {
  IntVector3 point[3];     ///< A, B, C
  IntVector3 omega;
  IntVector3 velocity[3];  ///< v_A, v_B, v_C
  int omegaLength = 0;
};

/// The data of p1..p3 (1..64), p5, p6 (1..8) and p7 (1..5). A, B, C are
/// distinct and never in line: when they would be, C's z (C's x when B - A
/// is along z) goes up by one.
KinematicInvariants MakeKinematicInvariants(int p1, int p2, int p3, int p5, int p6, int p7);

void Kinematics29Head();
void Kinematics29Variant();
