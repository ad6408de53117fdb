// Continuous beam by the three-moment equation ("Механика материалов" tab, problem 10).
#pragma once

#include <array>

/// The two three-moment equations of one variant and their solution.
struct ThreeMomentResult {
  double a11 = 0, a12 = 0, a22 = 0, b1 = 0, b2 = 0;
  /// The moments at supports 3 and 4 (sagging positive).
  double m1 = 0, m2 = 0;
  /// The record of VariantParamTable the span lengths were read from.
  int record = 0;
  /// The beam as solved: span lengths (metres), distributed load per span,
  /// the span of P, its value and its distance from that span's left support.
  std::array<double, 6> length{};
  std::array<int, 6> load{};
  int p_span = 0, p = 0;
  double p_at = 0;
};

/// The system of the variant given by VariantParam1..7 and the set's record,
/// without writing anything.
ThreeMomentResult SolveContinuousBeamFromParams();

/// Head: the second answer table's header and the shared statement.
void MechMat10Head();
/// One variant: the beam, its loads, the system and the M and Q diagrams.
void MechMat10Variant();
