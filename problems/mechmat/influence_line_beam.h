// Influence line of a support reaction in a multi-span hinged beam
// ("Механика материалов" tab, problem 37).
#pragma once

#include <array>

#include "problems/mechmat/variant_params.h"

/// The beam of one variant: points 1..12 on a line in metres, spans k from
/// point k to k + 1 of 1 m or 2 m, four hinges and six supports (the first
/// the fixed hinge at point 2), A being support number a of the list.
struct InfluenceBeam {
  std::array<double, 13> x{};       ///< points 1..12
  std::array<double, 12> length{};  ///< spans 1..11
  std::array<int, 4> hinges{};
  std::array<int, 6> supports{};
  int a = 1;

  /// The point of support A.
  int PointA() const { return supports[a - 1]; }
};

/// The beam of p1..p6 (scheme p1, 2 m spans p2..p5, support A number p6).
InfluenceBeam InfluenceBeamFromParams(const ParamArray& p);

/// The influence line of A's reaction (upward positive, a downward unit
/// load) at points 1..12, its signed area S and the sums of its positive and
/// negative span areas; solved is false when the equilibrium system is
/// singular (then nothing else is filled).
struct InfluenceLine {
  bool solved = false;
  std::array<double, 13> eta{};
  double s = 0, s_pos = 0, s_neg = 0;
};

/// Solves the beam's equilibrium for six unit loads with the shared solver.
InfluenceLine SolveInfluenceLine(const InfluenceBeam& beam);

/// Head: the statement and the second answer table.
void MechMat37Head();
/// One variant of the current parameters.
void MechMat37Variant();
/// One variant of the given beam: the figure, the influence line card and the
/// answer row; a singular system writes the marker "*************", "---"
/// cells and a card without a line.
void WriteInfluenceBeamVariant(const InfluenceBeam& beam);
