// Plane construction of six bars ("Статика" tab, problem 1).
#pragma once

#include <array>
#include <cstdint>

/// The angles and flags of one variant.
struct SixBarConfig {
  std::array<int, 7> angle{};  ///< [1..6] a1..a6, whole degrees
  bool toC = true;             ///< bars AB and AC; false: AB and AD
  bool horizontal = false;     ///< P acts to the right; false: downwards
  int load = 0;                ///< P, kN
};

/// The seven bar forces, tension positive; the one of ac/ad whose bar is
/// absent stays 0.
struct SixBarForces {
  double ab = 0, ac = 0, ad = 0, bc = 0, bd = 0, cd = 0, ce = 0;
};

/// The configuration p1 (1..16) with the angle digits p2..p4 (1..3) and the load p6.
SixBarConfig Statics01Configure(int p1, int p2, int p3, int p4, int p6);

/// Point k := the third vertex of the triangle on points i and j that has the
/// angle alpha at i and beta at j (radians), reached from j by turning the
/// direction j->i clockwise by beta.
void Statics01PlaceVertex(int i, int j, int k, double alpha, double beta);

/// Joints A..E as points 1..5, D at (0, 0) and E at (10, 0).
void Statics01PlaceJoints(const SixBarConfig& c);

/// Solves a1·x + b1·y + c1 = 0, a2·x + b2·y + c2 = 0 by Cramer's rule.
void SolveCramer2x2(double& x, double& y, double a1, double b1, double c1, double a2, double b2,
                    double c2);

/// The bar forces by the method of joints A, B, C.
SixBarForces Statics01Solve(const SixBarConfig& c);

/// Head: box and picture sizes, textbook reference, answer table.
void Statics01Head();
/// One variant: figure, answer row, data column.
void Statics01Variant();
