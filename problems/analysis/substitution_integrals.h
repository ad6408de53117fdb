// Indefinite integrals by substitution and by parts ("Анализ" tab, problem 14).
#pragma once

#include <vector>

/// One integral of a variant: its kind (1..5) and coefficients a and b.
struct SubstitutionItem {
  int kind, a, b;
};

/// The items of the current variant (VariantParam1..4), count of them.
std::vector<SubstitutionItem> SubstitutionItems(int count);

/// Head: the statement, its reference and the \arcsh, \arcch commands.
void Analysis14Head();
/// One variant: Level integrals and their antiderivatives.
void Analysis14Variant();
