// Parabolic arch, three-hinged and two-hinged ("Механика материалов" tab, problems 15 and 20).
#pragma once

#include <cstdint>

/// The analysed arch of one variant (metres, kN).
struct ArchResult {
  int c = 0, f = 0, x1 = 0;
  double total_load = 0;
  double va = 0, vb = 0, h = 0;
  double m_star = 0, x_star = 0;
  /// The simple beam's and the three-hinged arch's section values at x1,
  /// the slope there, and the moment at the crown.
  double tan_x1 = 0, sin_x1 = 0, m0_x1 = 0, q0_x1 = 0;
  double m_x1 = 0, q_x1 = 0, n_x1 = 0, m_crown = 0;
  /// The two-hinged arch: coefficients, the redundant and the section values.
  double delta11 = 0, delta1p = 0, x_redundant = 0;
  double m2_x1 = 0, q2_x1 = 0, n2_x1 = 0;
};

/// The arch of VariantParam1..VariantParam7, without writing anything.
ArchResult AnalyseArchFromParams();

/// Head: kind 1 the three-hinged arch (problem 15), kind 2 the two-hinged
/// arch (problem 20); the arch savebox, the answer headers and the statement.
void MechMat15Head(std::uint8_t kind);
/// One variant of the kind: the arch figure, the answer row and the moment
/// diagram in the first answer file.
void MechMat15Variant(std::uint8_t kind);
