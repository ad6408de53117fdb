// Frame by the force method ("Механика материалов" tab, problem 5).
#pragma once

#include <array>

#include "problems/mechmat/variant_params.h"

/// A point force of the frame: P (k = 1) or F (k = 2), horizontal or
/// vertical, at a node, drawn on side 1 (before the node) or 2 (after it).
struct FramePointForce {
  int k = 1;
  bool horizontal = true;
  int node = 1;
  int side = 1;
};

/// The frame of one variant in metres and kN: six nodes joined by five bars,
/// two point forces and a distributed load q on one bar.
struct ForceMethodFrame {
  int scheme = 1;
  std::array<int, 6> length{};    ///< bars 1..5
  std::array<int, 6> direction{};  ///< codes 1 right, 2 up, 3 left, 4 down
  std::array<double, 7> x{}, y{};  ///< nodes 1..6
  int p = 0, f = 0, q = 0;
  int loaded_bar = 1;
  std::array<FramePointForce, 2> forces{};  ///< P, then F
  /// Node of the roller D (schemes 6 and 7), else 0.
  int d_node = 0;
};

/// The frame of the parameters p1..p7.
ForceMethodFrame ForceMethodFrameFromParams(const ParamArray& p);

/// Flexibilities, load terms, redundants, node ordinates of the three moment
/// diagrams and the six reactions (M_A in schemes 1..5, Y_D in 6 and 7).
struct ForceMethodSolution {
  double d11 = 0, d12 = 0, d22 = 0, delta1 = 0, delta2 = 0;
  double x1 = 0, x2 = 0;
  std::array<double, 7> mp{}, m1{}, m2{};  ///< nodes 1..6
  double xa = 0, ya = 0, ma = 0, xb = 0, yb = 0, yd = 0;
};

/// Solves the frame by the force method with EJ = 1, writing nothing.
ForceMethodSolution SolveForceMethodFrame(const ForceMethodFrame& frame);

/// Head: both answer tables and the statement.
void MechMat05Head();
/// One variant of the current parameters.
void MechMat05Variant();
/// One variant of the given frame: figure, load values and both answer rows.
void WriteForceMethodVariant(const ForceMethodFrame& frame);
