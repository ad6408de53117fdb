// Torsion of a stepped shaft of circular section ("Механика материалов" tab, problem 28).
#pragma once

#include <array>

#include "problems/mechmat/variant_params.h"

/// The shaft of one variant: built in at the left, segments 1..3 to the right.
struct SteppedShaft {
  int layout = 3;                  // 1 and 2 have bores, 3 (for p1 >= 3) is solid
  std::array<double, 4> moment{};  // [1..3] M_j at the end of segment j, kNm
  std::array<double, 4> length{};  // [1..3] L_j, m
  std::array<int, 4> diameter{};   // [1..3] D_1..D_3 of the layout, cm
  std::array<int, 4> outer{};      // [1..3] outer diameter of segment k, cm
  std::array<double, 4> polar{};   // [1..3] J_k, m⁴
  std::array<double, 4> angle{};   // [0..3] twist angles of the segment ends, rad
  std::array<double, 4> stress{};  // [1..3] surface shear stress, MPa
};

/// The data, angles and stresses for the parameters.
SteppedShaft SolveSteppedShaft(const ParamArray& p);

/// Head: the dimension savebox with the wall, answer table, statement.
void MechMat28Head();
/// One variant: figure, data, the twist angles and the shear stresses.
void MechMat28Variant();
