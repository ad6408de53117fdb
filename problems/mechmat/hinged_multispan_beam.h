// Multi-span beam with two hinges ("Механика материалов" tab, problem 9).
#pragma once

#include <array>

#include "figures/beamdiagrams.h"
#include "problems/mechmat/variant_params.h"

/// The beam of one variant: points 1..8 in metres, a fixed hinge at 2, movable
/// supports at the scheme's two points and at 7, hinges at two points. q1,
/// q2, F and P point down (F at point 1, P at point 8, each 0 when absent);
/// the couple m at the middle of span 4-5 turns counterclockwise when
/// positive.
struct HingedBeam {
  int scheme = 1;
  std::array<double, 9> x{};
  int hinge1 = 4, hinge2 = 5, support2 = 3, support3 = 6;
  int q1 = 0, q2 = 0, f = 0, p = 0, m = 0;
  int q1_first = 1, q1_last = 2, q2_first = 5, q2_last = 6;  ///< beam points
};

/// The beam of p1..p7.
HingedBeam HingedBeamFromParams(const ParamArray& p);

/// The reactions R1..R4 (up positive) and, on the nine-point grid (beam
/// points 1..4, the middle of span 4-5, beam points 5..8), the grid
/// abscissas G1..G9, the load of each grid segment and its end moments
/// (sagging negative) and shears (the usual sign).
struct HingedBeamSolution {
  std::array<double, 5> r{};
  std::array<double, 10> grid{};
  std::array<int, 9> w{};
  DiagramTable moment, shear;
  double max_m = 0, max_q = 0;
};

/// Solves the beam part by part without writing anything.
HingedBeamSolution SolveHingedBeam(const HingedBeam& beam);

/// Head: the second answer table and the statement.
void MechMat09Head();
/// One variant: the beam, its loads, the reactions and the diagram card.
void MechMat09Variant();
