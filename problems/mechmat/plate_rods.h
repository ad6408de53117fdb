// Plate held by rods ("Механика материалов" tab, problem 23): the hinged
// plate on two rods at level 1, the hanging plate on four rods above it.
#pragma once

#include <array>

/// Level 1: the integer answers and data of one variant.
struct TwoRodPlate {
  int p1 = 1, p2 = 1;  ///< direction rows of the rods at C and at B
  int s1 = 1, t1 = 1;  ///< signs of the rod at C
  int s2 = 1, t2 = 1;  ///< signs of the rod at B
  int k = 2;           ///< l2 = (k/5)·l1
  int P = 0;           ///< N
  int a = 5, b = 5;    ///< AC, AB, m
  int D = 0;           ///< the couple, N·m, counter-clockwise
  int S1 = 0, S2 = 0;  ///< rod at B, rod at C; tension positive
};

/// The level-1 variant of parameters v1..v7 (v1, v2 above 3 count as 1).
TwoRodPlate MakeTwoRodPlate(int v1, int v2, int v3, int v4, int v5, int v6, int v7);

/// Above level 1: the four rods, their supports and the solution.
struct FourRodPlate {
  std::array<int, 5> place{};        ///< [1..4] ring place of each rod's support
  std::array<double, 5> sx{}, sy{};  ///< [1..4] the support points, cm
  std::array<double, 5> L{}, c{}, s{}, arm{};
  std::array<double, 5> compat{};  ///< [1..4] the compatibility row
  int moves = 0;                   ///< how often rod 4 moved on to a place that holds
  bool solved = false;
  std::array<double, 5> S{};  ///< [1..4] rod forces, N; tension positive
  double P = 0;               ///< N
  double m = 0;               ///< N·cm, counter-clockwise
};

/// The corners of the 40 x 20 plate, [1..4] as numbered in the figure.
extern const std::array<double, 5> kPlateCornerX, kPlateCornerY;

/// The four-rod variant for the rods' ring choices r1..r4 (1..5) and the
/// parameters v1, v2, v5, v6, v7.
FourRodPlate MakeFourRodPlate(const std::array<int, 5>& r, int v1, int v2, int v5, int v6, int v7);

/// True when the four rods hold the plate only as a near-mechanism: the
/// three equilibrium rows (moments per 20 cm, half the plate) span a volume
/// √det(E·Eᵀ) below 0.1, so the rod forces run to tens of times the loads.
/// Also true when the rods cannot hold the plate at all.
bool NearlyAMechanism(const FourRodPlate& r);

void MechMat23Head();
void MechMat23Variant();
void MechMat23AltHead();
void MechMat23AltVariant();
