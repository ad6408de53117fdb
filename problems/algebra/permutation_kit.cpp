// Shared routines of the permutation problems of the "Дискр. матем." tab.
#include "problems/algebra/permutation_kit.h"

#include <string>

#include "shell/state.h"
#include "shell/texout/writers.h"

Permutation ReversedVariantPermutation() {
  Permutation p;
  BuildPermutationFromVariant(p, 8);
  Permutation s;
  // 9 - i runs from 8 down to 1, so s[1] is p[8].
  for (int i = 1; i <= 8; ++i) s[i] = p[9 - i];
  return s;
}

const char* const kInversionTableDefinition =
    "$[b_1,\\ldots,b_n]$, где $b_j$~--- число элементов, больших $j$ и стоящих левее $j$";

Permutation InversionTableOf(const Permutation& s, int n) {
  Permutation b;
  // Counts are indexed by the value s[j], not by its position, and need b to start at zero. For s
  // = 3, 1, 2 the leading 3 raises b[1] and then b[2].
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i < j; ++i)
      if (s[i] > s[j]) ++b[s[j]];
  return b;
}

void StartPermutationAnswerRow() {
  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "& ");
}
