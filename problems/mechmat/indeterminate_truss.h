// Statically indeterminate truss by the force method ("Механика материалов"
// tab, problems 8 and 24: kind 1 one redundant support, kind 2 also an
// additional diagonal).
#pragma once

#include <array>

#include "problems/mechmat/variant_params.h"

/// The data of one variant, before the truss kit places the loads: heights
/// base + step·d_i of the upper nodes, the panel-width row, the supports
/// (the node of A, the fixed hinge, and of B), the signed Q, P, the panel of
/// the additional diagonal and the angle of Q (0 and horizontal below level 2).
struct IndeterminateTruss {
  int height_row = 1;
  int extra_panel = 1;
  int sign = 1;
  int p2_mod6 = 0;
  int beta = 0;
  int q_style = 2;
  double height_base = 0, height_step = 0;
  std::array<int, 5> d{};
  int node_a = 1, node_b = 4;
  int layout = 1;
  int p = 5, q = 3;
  int section_panel = 1;
  double f_angle = 0;
};

/// The truss of p1..p7 at the given level.
IndeterminateTruss IndeterminateTrussFromParams(const ParamArray& p, int level);

/// What the force method found: the kit's unknowns 1..16 (13 member forces,
/// then X and Y at A and Y at B) of the main load and of the unit states, the
/// member lengths, the flexibilities and the redundants (X1 = Y_C for kind 1,
/// X1 = X_B and X2 = S for kind 2), the final reactions at A and B, and the
/// additional diagonal's ends. solved is false when a system is singular.
struct TrussForceMethod {
  bool solved = false;
  std::array<double, 17> np{}, n1{}, n2{};
  std::array<double, 17> length{};
  double d11 = 0, d12 = 0, d22 = 0, d1p = 0, d2p = 0, x1 = 0, x2 = 0;
  std::array<double, 17> reaction{};  ///< 14..16
  int extra_from = 0, extra_to = 0;
  double extra_length = 0;
};

/// Head of problem 8 (kind 1) or 24 (kind 2).
void MechMat08Head(int kind);
/// One variant of the current parameters; VariantParam2 becomes its value mod 6.
void MechMat08Variant(int kind);
/// One variant of the given truss: the figure (the kit picks the load nodes),
/// the data, the three or two load cases and both answer rows. A singular
/// system writes the marker "*************" and "---" cells.
TrussForceMethod WriteIndeterminateTrussVariant(int kind, const IndeterminateTruss& truss);
