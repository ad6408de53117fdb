// The mechanism of three bodies in space ("Кинематика" tab, problem 34): two
// disks turning about axes parallel to coordinate axes, joined by a rod with
// spherical joints; ω of disk 1 is given, ω of disk 2 asked, in whole numbers.
#pragma once

/// Everything a variant derives from its parameters (centimetres).
struct SpaceDiskSetup {
  int scheme = 1;           ///< 1: disk 2 about an axis along y; 2: about a vertical axis
  int p2 = 1, p3 = 1;       ///< joint angles (P - 1)·90° on disk 1 and disk 2
  int r1 = 0, r2 = 0, h = 0, e = 0, s = 0, g = 0, k = 0;  ///< as repaired
  int omega1 = 0, omega2 = 0;  ///< the given and the asked angular velocity
};

/// The setup of parameters p1 (1..2), p2, p3 (1..4), p4..p6 (1..64). With
/// p4 = p5 = p6 = 64 the sizes are R1 = 4, R2 = 5, H = 5, E = 5, S = 6, G = 3,
/// K = 4; scheme 1 with p2 = p3 = 1 then gives ω1 = 5, ω2 = 4.
SpaceDiskSetup MakeSpaceDiskSetup(int p1, int p2, int p3, int p4, int p5, int p6);

void Kinematics34Head();
void Kinematics34Variant();
