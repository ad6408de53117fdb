// Zadeh compositional rule of inference ("Искусственный интеллект" tab, problem 19).
#pragma once

#include <array>

/// The grades of a variant in tenths: A over a..e, B over X, Y, Z, V, C over a..e.
struct ZadehRule {
  std::array<int, 5> a{}, c{};
  std::array<int, 4> b{};
};

/// The rule of the seven parameters (binary digits, digit 1 the lowest).
/// All parameters 1 give A = (10, 1, 1, 1, 1), B = (7, 5, 5, 5), C = (9, 2, 2, 2, 2).
ZadehRule BuildZadehRule(int p1, int p2, int p3, int p4, int p5, int p6, int p7);
/// y_j = max over k of min(c_k, min(a_k, b_j)), in tenths.
std::array<int, 4> ZadehOutput(const ZadehRule& rule);

/// Head: the statement and the answer table.
void AI19Head();
/// One variant: A, B and C; the answer row holds y over X, Y, Z, V.
void AI19Variant();
