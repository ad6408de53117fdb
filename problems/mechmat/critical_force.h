// Critical force of a compressed rod ("Механика материалов" tab, problem 31;
// "Логика и вероятность" tab, problem 18 with a random length).
#pragma once

#include <array>
#include <functional>
#include <string>

/// J (cm⁴) and F (cm²) of a built-up section of type 1..10 made of profile
/// row k of its family; the angles, channels or I-beams of the type.
struct BuiltUpSection {
  double J = 0;
  double F = 0;
};
BuiltUpSection BuiltUpSectionOf(int type, int k);

/// The rod length of a section with J in m⁴ under μ: Round(3·√(E·J/490000)/μ)
/// metres, and 1 m where that rounds to 0.
int RodLength(double J, double mu);

/// The profile row and length the rod ends up with: while the length of the
/// row is over 15 m the row is lowered and the length taken anew; a row
/// lowered to 4 stands whatever its length, and no row goes below 1.
struct ProfileChoice {
  int k = 1;
  int l = 1;
};
ProfileChoice ChooseProfile(int k, const std::function<int(int)>& lengthAt);

/// The critical force in kN of a rod of slenderness lambda and area F (m²):
/// Yasinsky's line below the limit slenderness, Euler's formula from it on.
double CriticalForceKn(double lambda, double F);

/// π·√(E/σпц): below it the rod buckles beyond the proportionality limit.
extern const double kLimitSlenderness;

/// Everything one variant answers.
struct CriticalForce {
  int k = 1;        ///< the profile row after the length search
  double J = 0;     ///< m⁴
  double F = 0;     ///< m²
  double i = 0;     ///< m
  double mu = 0;
  int l = 1;        ///< m
  double lambda = 0;
  double P = 0;     ///< kN
  // The random length of the "Логика и вероятность" tab.
  std::array<double, 4> lengths{};  ///< m
  std::array<double, 4> forces{};   ///< kN
  double mean = 0;
  double variance = 0;
  std::string marker;  ///< "(пл)" when some length buckles beyond the limit
};

/// The variant of support scheme 1..5, section type 1..10 and profile row
/// 1..9; with the random length when probability is set, in steps of
/// step/100 m for a 1 m rod and step/20 m otherwise.
CriticalForce SolveCriticalForce(int scheme, int type, int k, bool probability, int step);

/// Solves the current variant, lowers VariantParam3 to the row used, writes
/// the random lengths (on the "Логика и вероятность" tab) and the answer row.
CriticalForce CriticalForceSolve();

/// The section of type 1..10 as polylines in the current picture; nothing
/// for another type.
void DrawBuiltUpSection(int type);
/// The rod of support scheme 1..5 standing on (0, 0): supports, the force
/// from above and the length dimension "$l$"; nothing for another type.
void DrawBeamScheme(int type);

/// Head: answer table, statement (with the distribution of the length on the
/// "Логика и вероятность" tab).
void MechMat31Head();
/// One variant: the section, the support scheme, the length and the answers.
void MechMat31Variant();
