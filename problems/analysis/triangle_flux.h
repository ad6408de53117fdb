// Flux of a vector field through a triangle ("Анализ" tab, problem 34).
#pragma once

#include <array>

/// The linear field F = M (x, y, z) and the triangle A(p,0,0), B(0,q,0), C(0,0,r).
struct TriangleFlux {
  std::array<std::array<int, 3>, 3> field{};  ///< rows F_x, F_y, F_z; columns x, y, z
  int p = 0, q = 0, r = 0;
  int numerator = 0;  ///< the flux through the upper side is numerator / 6
};

/// The flux of parameters p1..p7.
TriangleFlux TriangleFluxOf(int p1, int p2, int p3, int p4, int p5, int p6, int p7);

/// Head: the statement and the answer table; caps Level at 4 for this run.
void Analysis34Head();
/// One variant: the field and the vertices.
void Analysis34Variant();
