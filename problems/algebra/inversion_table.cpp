// Inversion table of a permutation ("Дискр. матем." tab, problem 6).
#include "problems/algebra/inversion_table.h"

#include <string>

#include "problems/algebra/permutation_kit.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

void Discrete06Head() {
  VariantBoxWidth = 180;
  TexWrite("\\arraycolsep=3pt");
  OpenAnswerTable(12);
  TexWriteLnAns("\\No & таблица инверсий \\\\\\hline");
  // The table has more than one common definition: the head says which.
  TexWrite(std::string("Записать таблицу инверсий перестановки ") + kInversionTableDefinition +
           ". \\\\\\noindent ");
}

void Discrete06Variant() {
  StartPermutationAnswerRow();
  const Permutation s = ReversedVariantPermutation();
  TexWrite("\\vspace{3mm}");
  WritePermutationMatrix(8, "\\alpha", s);
  TexWrite("\\vspace{10mm}");

  const Permutation b = InversionTableOf(s, 8);
  TexWriteAns("[");
  for (int v = 1; v <= 8; ++v) TexTextNumAns("", v < 8 ? "," : "]", b[v]);
}
