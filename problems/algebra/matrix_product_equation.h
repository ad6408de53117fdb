// Matrix product and the equation AX = B ("Алгебра, геометрия" tab, problem 5).
#pragma once

#include "figures/numstate.h"

/// Head: the answer table with its header row, the statement and a note.
void AlgGeom05Head();
/// The product A = A1 A2 of two printed factors and the column B.
void AlgGeom05Variant();

/// What a variant prints and answers.
struct ProductEquation {
  IntMatrix3 a1, a2;                        ///< the printed factors
  IntMatrix3 a;                             ///< A = A1 A2
  IntVector3 x;                             ///< the solution of A X = B
  IntVector3 b;                             ///< B = A X
  int d1 = 0, d2 = 0;                       ///< det A1, det A2
  int firstRetries = 0, secondRetries = 0;  ///< singular factors built on the way
};

/// Attempts at the second factor before a variant gives up; each singular one
/// shifts the working integers.
constexpr int kSecondFactorAttempts = 10;

/// The variant for the parameters (p2 unused). At most secondAttempts second
/// factors are built; a factor still singular then is a RunError.
ProductEquation BuildMatrixProduct(int p1, int p3, int p4, int p5, int p6, int p7,
                                   int secondAttempts = kSecondFactorAttempts);
