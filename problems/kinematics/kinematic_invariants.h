// Kinematic invariants ("Кинематика" tab, problem 29): the positions and
// velocities of three points A, B, C of a rigid body in space are given; the
// angular velocity ω, its magnitude and ω·v are asked, in whole numbers.
#pragma once

/// The data of a variant; points and vectors componentwise x, y, z.
struct KinematicInvariants {
  int point[3][3] = {};     ///< A, B, C
  int omega[3] = {};
  int velocity[3][3] = {};  ///< v_A, v_B, v_C
  int omegaLength = 0;
};

/// The data of p1..p3 (1..64), p5, p6 (1..8) and p7 (1..5). A, B, C are
/// distinct and never in line: when they would be, C's z (C's x when B - A
/// is along z) goes up by one.
KinematicInvariants MakeKinematicInvariants(int p1, int p2, int p3, int p5, int p6, int p7);

void Kinematics29Head();
void Kinematics29Variant();
