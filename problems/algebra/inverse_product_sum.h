// Inverse matrix, product and sum of 2 x 2 matrices ("Алгебра, геометрия" tab, problem 13).
#pragma once

#include <cstdint>

/// The answer table (no header row) and the statement.
void AlgGeom13Head();
/// A, B and C = m A^{-1} + AB; the answer is det C.
void AlgGeom13Variant();

/// What a variant prints and answers; matrices as rows [i][j], from 0.
struct InverseProductSum {
  int a[2][2] = {}, b[2][2] = {};
  int m = 0;  ///< the printed coefficient P4 det A
  int c[2][2] = {};
  std::int64_t detC = 0;
};

/// A and B for the parameters (p1 = det A), and C and det C from them.
InverseProductSum BuildMatricesAB(int p1, int p2, int p3, int p4, int p5, int p6, int p7);
