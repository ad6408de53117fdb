// Three-dimensional stress state ("Механика материалов" tab, problem 11).
#pragma once

#include <array>

/// The six stress components of one variant.
struct StressComponents {
  int sx = 0, sy = 0, sz = 0, txy = 0, tzx = 0, tyz = 0;
};

/// The answers: the coefficients of sigma^3 + J1 sigma^2 + J2 sigma + J3 = 0,
/// the principal stresses (sigma[0] >= sigma[1] >= sigma[2]), the principal
/// shear stresses and the octahedral shear stress.
struct StressStateSolution {
  long j1 = 0, j2 = 0, j3 = 0;
  std::array<double, 3> sigma{}, tau{};
  double tauOct = 0;
};

/// The components from VariantParam2..VariantParam7.
StressComponents StressComponentsFromParams();

/// Solves the stress state; never nan, also for coinciding principal stresses.
StressStateSolution SolveStressState(const StressComponents& s);

/// Head: the savebox "kubik", the statement and the answer header.
void MechMat11Head();
/// One variant: the cube with its stress arrows and the answer row.
void MechMat11Variant();
