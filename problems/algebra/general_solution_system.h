// A system with a one-parameter general solution ("Алгебра, геометрия" tab,
// problem 4).
#pragma once

#include <array>

/// Head: the answer table, the statement and the textbook reference.
void AlgGeom04Head();
/// Four equations in x_1..x_5; the answer row gives d = 1, the basis vector
/// (V2, 1) and x_1..x_5 of the general solution, one cell each.
void AlgGeom04Variant();

/// Four equations W x + R2 x_5 = R1 with the solution x = V1 + C V2, x_5 = C.
struct GeneralSolution {
  std::array<std::array<int, 4>, 4> w{};  ///< coefficients of x_1..x_4, row r, column k (0-based)
  std::array<int, 4> r1{};                ///< right-hand sides
  std::array<int, 4> r2{};                ///< coefficients of x_5
  std::array<int, 4> v1{};                ///< the particular solution
  std::array<int, 4> v2{};                ///< the direction, the coefficients of C
};

/// The variant's system for the parameters p1..p5 (p6, p7 unused).
GeneralSolution BuildGeneralSolution(int p1, int p2, int p3, int p4, int p5);
