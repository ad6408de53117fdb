// Algebraic operations on fuzzy sets ("Искусственный интеллект" tab, problem 21).
#pragma once

#include <array>

/// A variant's sets over the elements 1..4 (0-based): A and B in tenths, the
/// algebraic sum S = A + B - AB and the asked combination D in hundredths.
struct FuzzyAlgebra {
  std::array<int, 4> a{}, b{}, s{}, d{};
};

/// The sets of the parameters: p1 (1..6) chooses D, p2..p7 give the grades.
FuzzyAlgebra BuildFuzzyAlgebra(int p1, int p2, int p3, int p4, int p5, int p6, int p7);

/// Head: the statement, the reference and the answer table.
void AI21Head();
/// One variant: A and A + B - AB (elements 1..3 at level 1, else 1..4) and the
/// question; the answer row holds B and D.
void AI21Variant();
