// Classification of second-order curves ("Алгебра, геометрия" tab, problem 20).
#pragma once

#include <array>

/// The answer table and the common statement.
void AlgGeom20Head();
/// The equation of catalogue case VariantParam1 (1..16) for s = VariantParam2
/// and t = VariantParam3 (raised by one when equal to s); the curve and its
/// semi-axes or parameter in the answers.
void AlgGeom20Variant();

/// Coefficients of x^2, y^2, the xy term, the x term, the y term and the
/// constant of catalogue case c (1..16) for s != t, reduced by
/// NormalizeIntVector. Cases 4, 5, 9 and 10 mean the xy term as sqrt(3) xy,
/// cases 13 and 14 the x and y terms as sqrt(2) x and sqrt(2) y.
std::array<int, 6> CurveCatalogue(int c, int s, int t);
