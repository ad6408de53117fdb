// Vibration of two masses on an elastic beam ("Механика материалов" tab,
// problem 35; "Логика и вероятность" tab, problem 14 with a range of m2).
#pragma once

#include <array>

/// Positions (cm) and the two unit diagrams of one scheme: values at the
/// ends of the segments L0..L3, moments counted with one sign convention per
/// scheme, so that the products of two diagrams give true flexibilities.
struct MassBeam {
  int scheme = 1;
  int p1 = 0, p3 = 0, p4 = 0, p5 = 0;
  int mass1_x = 0, mass2_x = 0;  ///< where the masses sit
  std::array<double, 4> L{};     ///< segment lengths, cm
  std::array<double, 5> M1{};    ///< unit load at mass 1, cm
  std::array<double, 5> M2{};    ///< unit load at mass 2, cm
};

/// The beam of scheme 1..10 for the positions of parameters 2..5.
MassBeam MakeMassBeam(int scheme, int v2, int v3, int v4, int v5);

/// Sum over the four segments of Lj/6·(2·a_j·b_j + a_j·b_j+1 + a_j+1·b_j +
/// 2·a_j+1·b_j+1): the product integral of two linear diagrams.
double MohrProduct(const std::array<double, 5>& a, const std::array<double, 5>& b,
                   const std::array<double, 4>& L);

/// The two natural frequencies (rad/s) of masses m1, m2 (kg) with the
/// flexibilities d11, d12, d22 (m/N); the higher one first.
struct Frequencies {
  double high = 0, low = 0;
};
Frequencies TwoMassFrequencies(double d11, double d12, double d22, double m1, double m2);

/// Data line, flexibilities and frequencies of the current variant (and on
/// the "Логика и вероятность" tab the frequency interval and its probability).
void MassBeamSolve(const MassBeam& beam);

/// Head: answer table and statement.
void MechMat35Head();
/// One variant: the beam with its masses, then MassBeamSolve.
void MechMat35Variant();
