// Selection of the section of a compressed rod by the buckling coefficients
// ("Механика материалов" tab, problem 32).
#pragma once

#include "problems/mechmat/variant_params.h"

/// A = kA·b² and J = kJ·b⁴ (J about the weaker central axis) of section
/// shape 1..7 with wall factor c and side factor d.
struct SectionFactors {
  double kA = 0;
  double kJ = 0;
};
SectionFactors SectionFactorsOf(int shape, double c, double d);

/// φ of material 1..5 at slenderness lambda, on the straight line between
/// the table's rows 10·j and 10·j + 10; from the last row (λ = 200) on, that
/// row's value.
double PhiAt(int material, double lambda);

/// The successive approximation on φ for a force P (kN), a rod of length l
/// (m) and length coefficient mu, from the trial coefficient phi0: at most
/// 15 passes, each averaging the old and the new φ, until they differ by at
/// most half a percent. b (cm) and λ are those of the last pass.
struct SectionChoice {
  double b = 0;
  double lambda = 0;
  int passes = 0;
};
SectionChoice SelectSection(int material, SectionFactors f, double mu, double l, double P,
                            double phi0);

/// The data and answers of one variant.
struct CompressedRod {
  int material = 1;
  double c = 0, d = 0;  ///< wall and side factors
  SectionFactors factors;
  double mu = 0;
  double l = 0;     ///< m
  double P = 0;     ///< kN
  double phi0 = 0;  ///< the trial coefficient from the table, without interpolation
  SectionChoice choice;
};
CompressedRod SolveCompressedRod(const ParamArray& p);

/// The section of shape 1..7 with its dimensions, b drawn as 40 units (shape
/// 7: 20); sets BlockCentered to false first.
void DrawCompressedRodSection(int shape, double c, double d);

/// Head: answer table and statement.
void MechMat32Head();
/// One variant: material, length and force, the section, the support scheme
/// and the answers b, λ, μ.
void MechMat32Variant();
