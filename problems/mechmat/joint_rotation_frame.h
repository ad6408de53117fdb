// Frame by the displacement method with two joint rotations ("Механика материалов" tab, problem 12).
#pragma once

#include <array>

#include "problems/mechmat/variant_params.h"

/// Load codes of a bar.
enum class BarLoad { kNone = 0, kQ = 1, kM = 2, kP = 3 };

/// The frame of one variant in metres: joints 1 and 2, supports 3 (A), 4 (B)
/// and 5 (C), load points 6..9 and the figure's helper node 10. Bars: 1 the
/// overhang, 2 column 1, 3 column 2, 4 the beam from joint 1 to joint 2.
struct JointRotationFrame {
  int b1 = 0, b2 = 0, b3 = 0;  ///< overhang at joint 2; columns 1 and 2 point up
  std::array<BarLoad, 5> load{};
  std::array<int, 5> sign{};     ///< ±1 per bar
  std::array<int, 6> support{};  ///< nodes 3..5: 1 clamp, 2 pin
  int p = 0, m = 0, q = 0;
  int k = 0, w = 0, h = 0, e = 0;
  std::array<double, 11> x{}, y{};
  /// Per bar: the node at the joint, the far node, the load point.
  std::array<int, 5> near{}, far{}, load_point{};
  /// Lengths, the load point's distance from the far end and from the near end.
  std::array<int, 5> length{}, u{}, t{};
  /// Whether the bar's far end is clamped (always for the beam).
  std::array<bool, 5> far_clamped{};
};

/// The frame of the parameters p1..p7.
JointRotationFrame JointRotationFrameFromParams(const ParamArray& p);

/// Bending-moment ordinates at both ends of bars 1..4 (positive: tension on
/// the right of the bar run from its near end).
struct BarEndMoments {
  std::array<double, 5> near{}, far{};
};

/// The solution: coefficients, rotations, end moments of the load state and
/// the final state, the reactions of A, B, C (couple, horizontal, vertical,
/// forces positive along the axes) and the moment of everything about (1, 1).
struct JointRotationSolution {
  double r11 = 0, r12 = 0, r22 = 0, r1p = 0, r2p = 0, z1 = 0, z2 = 0;
  BarEndMoments load, unit1, unit2, final;
  std::array<double, 3> moment{}, horizontal{}, vertical{};  ///< A, B, C
  double check = 0;
};

/// Solves the frame without writing anything.
JointRotationSolution SolveJointRotationFrame(const JointRotationFrame& frame);

/// Head: both answer tables and the statement.
void MechMat12Head();
/// One variant of the current parameters.
void MechMat12Variant();
/// One variant of the given frame; solution is written as given (the
/// equilibrium marker "*************" when its check exceeds 1e-8).
void WriteJointRotationVariant(const JointRotationFrame& frame,
                               const JointRotationSolution& solution);
