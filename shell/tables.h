// Constant tables that generators of several tabs share.
#pragma once

#include "shell/bounded.h"

/// A pair of signs (+1 or -1) for the x and y directions.
struct SignPair {
  int x;
  int y;
};

/// Direction angles in degrees, entries 1..16: 0, 30, 45, 60, 90, 120, 135,
/// 150, 180, 210, 225, 240, 270, 300, 315, 330.
extern const CheckedArray<int, 1, 16> AngleTable;
/// Legs of ten right triangles with whole hypotenuses: [1][k] and [2][k] are
/// the legs of triangle k ([1][1] = 4, [2][1] = 3, hypotenuse 5).
extern const CheckedArray2<int, 1, 2, 1, 10> PythagoreanRows;
/// Column j of the three rows is (a, b, c) with a^2 + b^2 + c^2 a perfect
/// square: column 1 is (1, 2, 2).
extern const CheckedArray2<int, 1, 3, 1, 24> PythagoreanQuadruples;
/// Sign pairs 1..4: (1, 1), (1, -1), (-1, 1), (-1, -1).
extern const CheckedArray<SignPair, 1, 4> QuadrantSigns;
