// Rigid-body velocity closure of small linkages, solved numerically: the
// tests write a mechanism's constraints as residuals that are affine in the
// unknown angular velocities (or accelerations) and solve them here, so the
// answers are checked against the linkage itself, not against their formulas.
#pragma once

#include <functional>
#include <vector>

#include "tests/problems/kinematics/mechanism_checks.h"

/// ω k × r: the velocity of a point at r from the centre of a body turning at ω.
inline Vec2 Turn(double omega, Vec2 r) { return {-omega * r.y, omega * r.x}; }

/// Residuals that are affine in the unknowns (as many residuals as unknowns).
using AffineResiduals = std::function<std::vector<double>(const std::vector<double>&)>;

/// The solution of residuals(x) = 0 with n unknowns, and the rank of its
/// matrix (n for a mechanism that the data determine).
struct AffineSolution {
  std::vector<double> x;
  int rank = 0;
};
AffineSolution SolveAffine(int n, const AffineResiduals& residuals);
