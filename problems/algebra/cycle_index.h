// Cycle index of a structure of four permutations ("Дискр. матем." tab, problem 8).
#pragma once

#include <array>

/// c[j] = the number of cycles of length j, j = 1..6 (c[0] unused).
using CycleType = std::array<int, 7>;

/// Head: the answer table and the statement.
void Discrete08Head();
/// One variant: φ_0 (identity), φ_1, φ_2 and φ_3 = φ_1φ_2 of 1..6; the answer
/// lists the cycles of φ_1..φ_3 and the cycle index, the mean of the four
/// cycle monomials.
void Discrete08Variant();

/// Answers: "& $\frac14(", the monomial of each distinct type among the
/// identity's and the three, in order, with the count of permutations of
/// that type before it when above 1, joined by "+", then ")$". Three types
/// of two 3-cycles write "& $\frac14(x_1^6\n+3x_3^2\n)$".
void WriteCycleIndexAns(const std::array<CycleType, 3>& types);
