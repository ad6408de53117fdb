// Shared routines of the permutation problems of the "Дискр. матем." tab.
#pragma once

#include "shell/numeric.h"

/// The permutation of 1..8 placed from the variant's record, read backwards.
Permutation ReversedVariantPermutation();

/// b[v] := how many entries greater than v stand left of v in s[1..n]:
/// s = 3, 1, 2 gives b = 1, 1, 0.
Permutation InversionTableOf(const Permutation& s, int n);

/// The inversion table's definition the heads print, as InversionTableOf
/// counts: "$[b_1,\ldots,b_n]$, где $b_j$~--- число элементов, больших $j$ и
/// стоящих левее $j$".
extern const char* const kInversionTableDefinition;

/// Answers: the printed variant number, "& " and a line end.
void StartPermutationAnswerRow();
