// Permutation from its inversion table ("Дискр. матем." tab, problem 5).
#include "problems/algebra/permutation_restore.h"

#include <string>

#include "problems/algebra/permutation_kit.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

void Discrete05Head() {
  VariantBoxWidth = 180;
  TexWrite("\\arraycolsep=3pt");
  OpenAnswerTable(12);
  TexWriteLnAns("\\No & перестановка \\\\\\hline");
  // The table has more than one common definition: the head says which.
  TexWrite(std::string("Восстановить перестановку по таблице инверсий ") + kInversionTableDefinition +
           ". \\\\\\noindent ");
}

void Discrete05Variant() {
  StartPermutationAnswerRow();
  const Permutation s = ReversedVariantPermutation();
  TexWriteAns("[");
  for (int i = 1; i <= 8; ++i) TexTextNumAns("", i < 8 ? "," : "]", s[i]);

  const Permutation b = InversionTableOf(s, 8);
  TexWrite("\\vspace{5mm}[");
  for (int v = 1; v <= 7; ++v) TexTextNumLn("", ",", b[v]);
  TexTextNumLn("", "]\\\\\\vspace{10mm}", b[8]);
}
