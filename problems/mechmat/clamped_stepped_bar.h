// Stepped bar fixed at both ends ("Механика материалов" tab, problem 17).
#pragma once

#include <array>

#include "problems/mechmat/variant_params.h"

/// The bar of one variant: segments 1..3 from left to right; forces positive to the right.
struct ClampedBar {
  std::array<int, 3> force{};     // [1..2] P_i, kN
  std::array<int, 4> length{};    // [1..3] l_j, m
  std::array<int, 4> area{};      // [1..3] F_j, cm²
  double reaction = 0;            // R_A, the normal force of segment 1, kN (tension positive)
  std::array<double, 4> shift{};  // [0..3] displacements of the joints, mm
};

/// The data, the reaction and the joint displacements for the parameters.
ClampedBar SolveClampedBar(const ParamArray& p);

/// The drawn joints' x, left wall to right wall (0..120), for lengths [1..3]:
/// the segments in the lengths' ratio, none narrower than 20 units;
/// ClampedBarJoints({0, 2, 3, 2}) returns {0, 34.5, 85.5, 120}.
std::array<double, 4> ClampedBarJoints(const std::array<int, 4>& length);

/// Head: the dimension savebox with the walls, answer table, statement.
void MechMat17Head();
/// One variant: figure, data, R_A and the displacements of the loaded joints.
void MechMat17Variant();
