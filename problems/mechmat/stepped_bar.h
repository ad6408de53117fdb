// Tension and compression of a stepped bar ("Механика материалов" tab, problem 16).
#pragma once

#include <array>

#include "problems/mechmat/variant_params.h"

/// The bar of one variant: segment 1 at the bottom; forces positive upwards.
struct SteppedBar {
  std::array<int, 4> force{};          // [1..3] P_j, kN
  std::array<int, 4> length{};         // [1..3] l_j, m
  std::array<int, 4> area{};           // [1..3] F_j, cm²
  int support = 1;                     // 1 standing on a base, 2 hanging from a ceiling
  std::array<double, 4> elongation{};  // [1..3] delta_j, mm
  double total = 0;                    // delta, mm
};

/// The data and elongations for the parameters.
SteppedBar SolveSteppedBar(const ParamArray& p);

/// Head: hatch and dimension saveboxes, answer table, statement.
void MechMat16Head();
/// One variant: figure, data, the elongations of the segments and the bar.
void MechMat16Variant();
