// Linear systems of order 3 and 4 solved by Cramer's rule ("Алгебра, геометрия"
// tab, problems 3 and 11).
#pragma once

#include <cstdint>

#include "figures/numstate.h"
#include "shell/bounded.h"

/// Head of the system of order n (3 for problem 3, 4 for problem 11).
void AlgGeom03Head(int n);
/// One system of order n, its determinant and its solution.
void AlgGeom03Variant(int n);

/// An integer vector of up to four unknowns, indexes 1..4.
using IntVector4 = CheckedArray<std::int32_t, 1, 4>;

/// What a variant of order n prints and answers.
struct CramerSystem {
  int n = 3;
  IntMatrix64 fitted;            ///< the coefficients once their determinant is small and not 0
  std::int32_t fittedDet = 0;    ///< its determinant
  int shrinks = 0;               ///< passes that made the coefficients smaller
  int nudges = 0;                ///< singular matrices met on the way
  IntMatrix64 printed;           ///< the coefficients as printed
  IntVector4 rhs;                ///< the right-hand sides as printed, 1..n
  CheckedArray<double, 1, 4> x;  ///< the solution; one component may be a half
  std::int32_t det = 0;          ///< the determinant of the printed system
};

/// The system of order n for the parameters p1..p5 (p6, p7 unused).
CramerSystem BuildCramerSystem(int n, int p1, int p2, int p3, int p4, int p5);

/// Makes |det b[1..n][1..n]| at most 200 and not 0: while it is larger, every
/// entry becomes the nearest integer to 5/6 of it and x[1..n] to 2/3 of
/// theirs; a singular matrix gets i added to b[i][i]. The fifth singular
/// matrix is a RunError. Returns the determinant; counts the passes.
std::int32_t FitCramerMatrix(IntMatrix64& b, IntVector4& x, int n, int& shrinks, int& nudges);
