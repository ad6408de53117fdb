// Vector algebra: mixed products ("Алгебра, геометрия" tab, problem 12).
#pragma once

#include "figures/numstate.h"

/// The answer table and the statement.
void AlgGeom12Head();
/// Four vectors and one expression for x built from a vector and a scalar product.
void AlgGeom12Variant();

/// What a variant prints and answers.
struct MixedProduct {
  IntVector3 a, b, c, d;
  int expression = 0;  ///< 1..4: the printed expression, by P1
  int x = 0;
};

/// The variant for P1..P5.
MixedProduct BuildMixedProduct(int p1, int p2, int p3, int p4, int p5);
