// Inclined beam on three rods ("Механика материалов" tab, problem 7;
// "Логика и вероятность" tab, problem 16 under a random load).
#pragma once

#include <array>

/// One variant's structure: the hinged beam, its three rods and the load.
struct InclinedBeam {
  std::array<int, 4> code{};                     ///< [1..3] rod codes 1..30
  std::array<int, 4> node{};                     ///< [1..3] beam node 1..3 of each rod
  std::array<int, 4> support{};                  ///< [1..3] support point 4..13 of each rod
  int L = 32;                                    ///< height of the ceiling above the hinge, m
  int W = 0;                                     ///< horizontal length of the beam, m
  int rise = 20;                                 ///< height of the beam's end above the hinge, m
  int P = 0;                                     ///< horizontal load at the end, kN, signed
  std::array<double, 16> x{}, y{};               ///< [1..15] the points, m
  std::array<double, 4> len{}, c{}, s{}, arm{};  ///< [1..3] per rod
};

/// The structure of parameters v1..v7 (rods, panels, load, points, arms).
InclinedBeam MakeInclinedBeam(int v1, int v2, int v3, int v4, int v5, int v6, int v7);

/// The three rod forces (kN, tension positive) under the horizontal load P.
std::array<double, 4> SolveBeamRods(const InclinedBeam& b, double P);

/// The probabilities of the four loads of the random version.
extern const std::array<double, 4> LoadProbabilities;

void MechMat07Head();
void MechMat07Variant();
