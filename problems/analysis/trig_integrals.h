// Integrals of trigonometric expressions ("Анализ" tab, problem 21).
#pragma once

#include <vector>

/// One integral of a variant: its kind (1..12), its coefficients and, for
/// kinds 4, 9 and 11, the form (1..3). disc is the radicand of kinds 1, 3, 12.
struct TrigItem {
  int kind;
  int a = 0, b = 0, c = 0, disc = 0;
  int power = 0;
  int form = 0;
};

/// The items of the current variant (VariantParam1..5), count of them.
std::vector<TrigItem> TrigItems(int count);

/// One variant of problem 21 (its head is problem 15's): Level integrals.
void Analysis21Variant();
