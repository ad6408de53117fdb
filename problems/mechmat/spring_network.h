// One-dimensional finite elements: a network of springs on five nodes
// ("Механика материалов" tab, problem 39).
#pragma once

#include <array>

#include "problems/mechmat/variant_params.h"

/// The network of one variant: the layout 1..8, the stiffnesses k1..k6 and
/// the forces F, P, Q (f[1..3], kN; negative to the left).
struct SpringNetwork {
  int layout = 1;
  std::array<int, 7> k{};
  std::array<int, 4> f{};
};

/// The network of p1..p7.
SpringNetwork SpringNetworkFromParams(const ParamArray& p);

/// The stiffness matrix K[1..5][1..5] and the displacements u[2..5]
/// (solved is false when the system is singular).
struct SpringSolution {
  bool solved = false;
  std::array<std::array<int, 6>, 6> stiffness{};
  std::array<double, 6> u{};
};

/// Assembles K from the layout's springs and solves K·u = f with u1 = 0,
/// writing nothing.
SpringSolution SolveSpringNetwork(const SpringNetwork& net);

/// Head: the answer table and the statement.
void MechMat39Head();
/// One variant of the current parameters.
void MechMat39Variant();
/// One variant of the given network: the figure, the data and the answer
/// row, K assembled while the springs are drawn; a singular system writes the
/// marker "*************" and "---" cells.
SpringSolution WriteSpringNetworkVariant(const SpringNetwork& net);
