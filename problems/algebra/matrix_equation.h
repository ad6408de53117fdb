// Matrix equation AX = B with a 3 x 2 matrix of unknowns ("Алгебра, геометрия" tab, problem 6).
#pragma once

#include "figures/numstate.h"
#include "shell/bounded.h"

/// Head: the answer table, the statement and the textbook reference.
void AlgGeom06Head();
/// One equation A X = B and its solution x_1..x_6 with det A.
void AlgGeom06Variant();

/// A 3 x 2 integer matrix, rows 1..3, columns 1..2.
using IntMatrix32 = CheckedArray2<int, 1, 3, 1, 2>;

/// What a variant prints and answers.
struct MatrixEquation {
  IntMatrix3 a;   ///< the printed matrix
  IntMatrix32 x;  ///< the unknowns, row by row x_1, x_2 / x_3, x_4 / x_5, x_6
  IntMatrix32 b;  ///< B = A X
  int det = 0;    ///< det A
};

/// The variant for the parameters p1..p6 (p7 unused).
MatrixEquation BuildMatrixEquation(int p1, int p2, int p3, int p4, int p5, int p6);
