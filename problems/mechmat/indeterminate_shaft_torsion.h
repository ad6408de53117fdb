// Statically indeterminate torsion of a stepped shaft ("Механика материалов" tab, problem 18).
#pragma once

#include <array>

#include "problems/mechmat/variant_params.h"

/// The shaft of one variant: segments 1..4 from left to right, both ends built in.
struct ClampedShaft {
  std::array<int, 4> moment{};       // [1..3] M_i at joint i, kNm
  std::array<int, 5> length{};       // [1..4] L_k, m
  std::array<double, 5> diameter{};  // [1..4] d_k, m
  double reaction = 0;               // M_A, N·m
  double far_reaction = 0;           // M_B of the right wall, N·m, M_A's sense
  std::array<double, 5> angle{};     // [0..4] twist angles of the joints, rad
};

/// The data, the left reactive moment and the twist angles for the parameters.
ClampedShaft SolveClampedShaft(const ParamArray& p);

/// Head: the dimension savebox with the walls, answer table, statement.
void MechMat18Head();
/// One variant: figure, data, M_A and the twist angles of the three joints.
void MechMat18Variant();
