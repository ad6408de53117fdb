// The left side of a printed linear equation, shared by the "Алгебра,
// геометрия" systems: one term a x_j per non-zero coefficient.
#pragma once

#include <span>

/// Main: for every a = coefs[j - 1] other than 0, the first one through
/// first(a) and later ones through WriteSignedCoefLn(a), each followed by
/// "x_" and j: (2, 0, -1) with WriteSpacedCoefLn writes " 2", a line end,
/// "x_1-x_3".
void WriteLinearTerms(std::span<const int> coefs, void (*first)(double));
