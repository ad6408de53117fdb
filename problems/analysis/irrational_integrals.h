// Differential binomial and irrational integrals ("Анализ" tab, problem 16).
#pragma once

#include <vector>

/// One integral of a variant: its group (1 a root of a quadratic, 2 a
/// differential binomial, 4 Euler substitutions, 5 a fractional-linear
/// root), the form within the group and its two integers: A and A/2 in
/// group 1, a and b in group 2, d and c in group 4, c and d in group 5.
struct IrrationalItem {
  int group, form, first, second;
};

/// The items of the current variant (VariantParam1..5) at a level: groups
/// 1, 2, 4 and 5 in turn, as many as the level allows.
std::vector<IrrationalItem> IrrationalItems(int level);

/// Head: the statement, its reference and the answer file's column spacing.
void Analysis16Head();
/// One variant: the items of the level, numbered in turn.
void Analysis16Variant();
