// Cycle index of a structure of four permutations ("Дискр. матем." tab, problem 8).
#pragma once

#include <array>

/// c[j] = the number of cycles of length j, j = 1..6 (c[0] unused).
using CycleType = std::array<int, 7>;

/// Head: the answer table and the statement.
void Discrete08Head();
/// One variant: φ_0 (identity), φ_1, φ_2 and φ_3 = φ_1φ_2 of 1..6; the answer
/// lists the cycles of φ_1..φ_3 and the sum of the four cycle monomials.
void Discrete08Variant();

/// Answers: "& $x_1^6" (the identity), then "+" and the monomial of each
/// distinct type among the three, in order, with the count of permutations
/// of that type before it when above 1, and "$". Three equal types of two
/// 3-cycles write "& $x_1^6+3x_3^2\n$".
void WriteCycleIndexAns(const std::array<CycleType, 3>& types);
