// Matrix algebra and the determinant of D ("Алгебра, геометрия" tab, problems 7 and 10).
#pragma once

#include <cstdint>

#include "figures/numstate.h"

/// Problem 7 "Алгебра матриц. Вычисление определителя": the answer table, the
/// statement and the textbook reference.
void AlgGeom07Head();
/// Problem 10 "Умножение и сложение матриц. Вычисление определителя": the
/// answer table and the statement, no reference.
void AlgGeom10Head();
/// A, B, C and the expression for D: D = AB + n B^{-1} + C for kind 1
/// (problem 7), D = AB + C for kind 0 (problem 10).
void AlgGeom07Variant(int kind);

/// What a variant prints and answers.
struct MatrixAlgebra {
  IntMatrix3 a, b, c;  ///< the printed matrices
  IntMatrix3 d;        ///< D
  int n = 0;           ///< |det B|, the coefficient of B^{-1} (kind 1)
  std::int32_t detD = 0;
};

/// The variant of the kind for the seven parameters (p5 is read by kind 1 only).
MatrixAlgebra BuildMatrixAlgebra(int kind, int p1, int p2, int p3, int p4, int p5, int p6, int p7);
