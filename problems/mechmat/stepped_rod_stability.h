// Stability of a stepped rod by the energy method ("Механика материалов" tab,
// problem 34).
#pragma once

#include <array>

#include "problems/mechmat/variant_params.h"

/// The data of one variant: support scheme 1..5, the force multipliers a (at
/// the step) and b (at the right end) after the adjustment, and r = J1/J2.
struct SteppedRod {
  int scheme = 1;
  int a = 0;
  int b = 0;
  double r = 1;
};
SteppedRod SteppedRodOf(const ParamArray& p);

/// The quadratic A·x² + Q·x + C = 0 in x = P·l²/(EJ) of the rod, its smaller
/// root x and μ = π/√x.
struct SteppedRodSolution {
  double A = 0, Q = 0, C = 0;
  double x = 0;
  double mu = 0;
  /// The printed energy forms: the load form P·l²(x1·C4² + x2·C4C5 + x3·C5²)
  /// and the stiffness form EJ(y1·C4² + y2·C4C5 + y3·C5²); for scheme 2, x1
  /// is given in hundredths (it prints with "\cdot10^{-2}").
  std::array<double, 3> load{};
  std::array<double, 3> stiffness{};
};
SteppedRodSolution SolveSteppedRod(const SteppedRod& rod);

/// Solves the current variant and writes both answer rows; returns the data.
SteppedRod SteppedRodEnergySolve();

/// Head: answer tables, the guide, clamp and stepped-rod saveboxes, statement.
/// Leaves BlockCentered set.
void MechMat34Head();
/// One variant: the rod with its supports and forces, and the ratio J1/J2.
void MechMat34Variant();
