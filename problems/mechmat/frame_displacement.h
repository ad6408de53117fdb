// Frame by the displacement method ("Механика материалов" tab, problem 1).
#pragma once

#include <array>

/// The solved frame of one variant (metres, kN, EI = 1).
struct FrameDisplacementResult {
  double r11 = 0, r12 = 0, r22 = 0, r1p = 0, r2p = 0, z1 = 0, z2 = 0;
  /// Reactions of supports A, B, C: moment, horizontal and vertical force.
  std::array<double, 3> moment{}, horizontal{}, vertical{};
  /// Moment of all forces about (1, 1); 0 up to rounding for a sound solution.
  double residual = 0;
  /// The applied loads' horizontal and vertical resultants.
  double load_x = 0, load_y = 0;
};

/// Solves the frame of VariantParam1..VariantParam7 without writing anything;
/// adjusts VariantParam5/VariantParam6 as the variant does.
FrameDisplacementResult SolveFrameFromParams();

/// Head: the answer tables' headers and the shared statement.
void MechMat01Head();
/// One variant: the frame figure, the loads, the system and the reactions.
void MechMat01Variant();
