// Frame with one rigid joint by the displacement method ("Механика материалов" tab, problem 13).
#pragma once

#include <array>

#include "problems/mechmat/variant_params.h"

/// The frame of one variant, in metres. Node 2 is the rigid joint; bar 1 runs
/// from support 1 to it, bar 2 from it to support 3, bar 3 from it to support
/// 4 (down or up); nodes 5, 6, 7 are the load points of bars 1, 2, 3 (the
/// joint when the bar carries q or nothing); node 8 only widens the figure.
struct OneJointFrame {
  int p2 = 1;  ///< VariantParam2 as the variant rewrites it
  int scheme = 1;
  std::array<int, 4> k{};  ///< stiffness of bars 1..3 in multiples of EJ
  /// Node 1 and node 3: 1 clamp, 2 "dnst", 3 hinge. Node 4: 1 clamp below
  /// the joint, 2 clamp above, 3 hinge below, 4 hinge above.
  int support1 = 1, support3 = 1, support4 = 1;
  int s = -1;              ///< the vertical bar: -1 down, +1 up
  std::array<int, 4> load{};  ///< per bar: 1 q, 2 m, 3 P, 4 none
  int m = 0, q = 0, p = 0;    ///< magnitudes: kNm, kN/m, kN
  /// Signed loads per bar: positive q and P point up (bar 3: to the right),
  /// a positive couple turns counterclockwise.
  std::array<int, 4> couple{}, distributed{}, force{};
  int height = 0;  ///< the vertical bar as drawn (after the 6/8 limits)
  std::array<double, 9> x{}, y{};
  /// Lengths; distance of the load point from the joint and from the support.
  std::array<int, 4> length{}, a{}, c{};
  std::array<bool, 4> far_clamped{};
};

/// Builds the frame of p1..p7 (p2 changed as the variant changes it).
OneJointFrame OneJointFrameFromParams(const ParamArray& p);

/// Ordinates of the bending moment in slots 1..12: slot 4(i - 1) + k is, for
/// bar i, k = 1 the support end, 2 the joint end, 3 the load point seen from
/// the support, 4 the load point seen from the joint. An ordinate is positive
/// when the fibres on the right of the bar, run from the joint, are stretched
/// (the top of bar 1, the bottom of bar 2).
using FrameSlots = std::array<double, 13>;

/// The load state, the unit rotation of the joint (Z1 clockwise), their sums
/// at the joint and the final ordinates Z1·unit + load.
struct OneJointSolution {
  FrameSlots load{}, unit{}, final{};
  double r1 = 0, rp = 0, z1 = 0;
};

/// Solves the frame without writing anything.
OneJointSolution SolveFrame13(const OneJointFrame& frame);

/// Head: the second answer table and the statement.
void MechMat13Head();
/// One variant: the frame, its loads, the answer row and the answer card.
void MechMat13Variant();
