// Number of inversions and sign ("Дискр. матем." tab, problem 16).
#include "problems/algebra/inversion_count.h"

#include <string>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

/// The pairs i < j with s[i] > s[j]; the sign of the permutation is its parity.
int CountInversionsSign(const Permutation& s, int n) {
  int inversions = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (s[i] > s[j]) ++inversions;
  return inversions;
}

/// Main: "$$[s1,...,s6]$$" and a line end.
void WriteSequence6(const Permutation& s) {
  TexWrite("$$[");
  for (int i = 1; i <= 5; ++i) TexTextNum("", ",", s[i]);
  TexTextNumLn("", "]$$", s[6]);
}

}  // namespace

void Discrete16Head() {
  VariantBoxWidth = 200;
  OpenAnswerTable(12);
  TexWriteLnAns("\\No & знак & N \\\\\\hline");
  TexWrite("Найти число инверсий в строке и знак соответствующей подстановки. \\\\\\noindent ");
}

void Discrete16Variant() {
  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1));
  // The placement rule over P1..P6; the seventh parameter is not used.
  Permutation s;
  BuildPermutationFromVariant(s, 6);
  WriteSequence6(s);
  const int n = CountInversionsSign(s, 6);
  TexWriteAns(n % 2 == 0 ? "&+" : "&-");
  TexTextNumAns("&", "", n);
}
