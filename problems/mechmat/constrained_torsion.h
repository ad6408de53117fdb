// Constrained torsion of a thin-walled open bar ("Механика материалов" tab, problem 30).
#pragma once

/// One variant's data: forces in N, torques in N·m, lengths l1..l3 in cm,
/// b and h in mm, and the section's values in mm units (wall 1 mm).
struct ConstrainedTorsionData {
  int section = 1, loadCase = 1;
  int p1 = 0, p2 = 0, m = 0, m1 = 0;
  int l1 = 0, l2 = 0, l3 = 0, b = 0, h = 0;
  double omega[4] = {0, 0, 0, 0};  // omega[1..3], mm^2
  double jOmega = 0, wallLength = 0;
  int i1 = 0, i2 = 0;  // the section points the two forces act at
};

/// The answers in SI units: J_omega (m^6), J_d (m^4), k (1/m), B (N·m^2) and phi (rad).
struct ConstrainedTorsionSolution {
  double jOmega = 0, jd = 0, k = 0, bimoment = 0, phi = 0;
};

/// The data from VariantParam1..VariantParam7.
ConstrainedTorsionData ConstrainedTorsionFromParams();

/// The angle at z of a bar clamped at 0 and free at length, per unit torque at a
/// (0 <= z <= a); gjd = G·J_d.
double UnitTorqueAngle(double z, double a, double length, double k, double gjd);

ConstrainedTorsionSolution SolveConstrainedTorsion(const ConstrainedTorsionData& d);

/// Head: the macro file, the answer header and the statement.
void MechMat30Head();
/// One variant: the bar with its loads, the data lines and the answer row.
void MechMat30Variant();
