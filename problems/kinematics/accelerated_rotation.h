// Uniformly accelerated rotation in vector form ("Кинематика" tab, problem
// 22): a body starts from rest with a constant angular acceleration ε; the
// speed and the acceleration of the point at r after t seconds are asked.
#pragma once

#include "figures/numstate.h"

/// The data of a variant: integer vectors ε and r (entries 1..3), the time t.
struct AcceleratedRotationData {
  IntVector3 eps;
  IntVector3 r;
  int t = 0;
  bool retried = false;  ///< ε ∥ r was drawn and both were changed
};

/// The data of parameters p1..p5 (1..20). P1 = 3 with P2..P5 <= 3 draws
/// ε = r = (1, 1, 1) and is retried to ε = (2, 1, 1), r = (1, 1, 2).
AcceleratedRotationData MakeAcceleratedRotation(int p1, int p2, int p3, int p4, int p5);

void Kinematics22Head();
void Kinematics22Variant();
