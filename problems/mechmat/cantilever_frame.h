// Displacements of the free end of a cantilever frame ("Механика материалов" tab, problem 38).
#pragma once

#include <array>

#include "problems/mechmat/variant_params.h"

/// A force of P = 3 kN at a point, perpendicular to the member that ends there.
struct CantileverFrameForce {
  int point = 5;
  int member = 4;
  double fx = 0, fy = 0;
};

/// The frame of one variant in metres: points 1 (clamped) .. 5 (free), member
/// k from point k to k + 1; up to three forces and at most one couple.
struct CantileverFrame {
  std::array<int, 5> dir{};  ///< members 1..4: 1 right, 2 up, 3 left, 4 down
  std::array<int, 5> len{};
  std::array<int, 5> sign{};
  std::array<double, 6> x{}, y{};  ///< points 1..5
  std::array<CantileverFrameForce, 3> forces{};
  int force_count = 0;
  /// Point of the couple (2 or 3), 0 when there is none; its value,
  /// counter-clockwise positive.
  int couple_point = 0;
  double m = 0;
};

/// The frame of the parameters p1..p7.
CantileverFrame CantileverFrameFromParams(const ParamArray& p);

/// End moments of the members (start at point k, end at point k + 1), for
/// the loads and for the unit cases Δx, Δy, Δφ (counter-clockwise moment of
/// the part beyond the section about it).
struct MemberMoments {
  std::array<double, 5> start{}, end{};
};

/// The load's moments, the unit cases' moments, each member's Mohr integral
/// per case ([0] Δx, [1] Δy, [2] Δφ) and the three displacements.
struct CantileverSolution {
  MemberMoments load;
  std::array<MemberMoments, 3> unit;
  std::array<std::array<double, 5>, 3> integral{};
  std::array<double, 3> displacement{};
};

/// Mohr's integrals of the frame with EJ = 1.
CantileverSolution SolveCantileverFrame(const CantileverFrame& frame);

/// Head: the statement and both answer tables.
void MechMat38Head();
/// One variant of the current parameters.
void MechMat38Variant();
