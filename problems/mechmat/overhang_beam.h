// Beam on two hinged supports with overhangs ("Механика материалов" tab, problem 4 above level 1).
#pragma once

#include <array>

#include "figures/beamdiagrams.h"
#include "problems/mechmat/variant_params.h"

/// The beam of one variant: points 1..4 at whole metres, a fixed hinge A and
/// a movable hinge B at two of them, the force P and the couple m at the
/// other two, q over whole spans. P > 0 points down, m > 0 turns
/// counterclockwise, q points down.
struct OverhangBeam {
  int m = 0, p = 0, q = 0;
  std::array<double, 5> x{};  ///< points 1..4
  int support_a = 1, support_b = 2, force_point = 3, moment_point = 4;
  int q_first = 1, q_last = 2;  ///< the points the load region runs between
  std::array<int, 4> w{};       ///< load intensity of spans 1..3 (q or 0)
};

/// The beam of p1..p7.
OverhangBeam OverhangBeamFromParams(const ParamArray& p);

/// Moments and shears in this problem's sign (the ordinary ones negated):
/// per span s = 1..3, just right of its left point and just left of its
/// right point. x* is the zero-shear section inside a span with the largest
/// |M| of such sections (0 when no span's shear changes sign), M* the moment
/// there; max|M| and its section; EIΔy the deflection under P, positive
/// upward.
struct OverhangBeamSolution {
  double ra = 0, rb = 0;
  DiagramTable moment, shear;
  double x_star = 0, m_star = 0, max_m = 0, x_max = 0, deflection = 0;
};

/// Solves the beam without writing anything.
OverhangBeamSolution SolveOverhangBeam(const OverhangBeam& beam);

/// Head: the second answer table and the statement.
void MechMat04AltHead();
/// One variant: the beam, its loads, the answer row and both diagrams.
void MechMat04AltVariant();
