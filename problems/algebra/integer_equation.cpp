// General solution of a linear equation in integers ("Дискр. матем." tab, problem 14).
#include "problems/algebra/integer_equation.h"

#include <string>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

void Discrete14Head() {
  VariantBoxWidth = 200;
  OpenAnswerTable(3);
  TexWriteLnAns(NamedAssignmentsMode ? "\\No & x & y & \\\\\\hline" : "\\No & x & y   \\\\\\hline");
  TexWrite("Найти общее решение уравнения в целых числах.\\\\\\noindent ");
}

void Discrete14Variant() {
  const int x0 = VariantParam6 + 5;
  int y0 = VariantParam7 - 5;
  if (y0 == 0) y0 = VariantParam1 + VariantParam2;
  const int a = VariantParam3 * VariantParam4;
  const int b = VariantParam1 * VariantParam2 * VariantParam5;
  const int c = a * x0 + b * y0;
  // The coefficients' factors are all among 2, 3 and 5, so this is their gcd cleared.
  int reduced[2] = {a, b};
  NormalizeIntVector(reduced);

  TexWrite("$$");
  WriteCoef(a);
  TexWrite("x+");
  WriteCoef(b);
  TexTextNumLn("y=", "$$", c);

  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "&$" + std::to_string(x0) +
                "+");
  WriteCoefAns(reduced[1]);
  TexTextNumAns("t$  &$", "-", y0);
  WriteCoefAns(reduced[0]);
  TexWriteAns("t$");
}
