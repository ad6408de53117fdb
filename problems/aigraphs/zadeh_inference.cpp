// Zadeh compositional rule of inference ("Искусственный интеллект" tab, problem 19).
#include "problems/aigraphs/zadeh_inference.h"

#include <algorithm>
#include <string>

#include "problems/aigraphs/fuzzy_sets.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

// Builds the fuzzy sets A, B and C from the binary digits of the parameters, applies the max-min
// composition and prints the sets with the resulting grades. Grades stay integers in tenths until
// they are written, so the comparisons are exact and the division by 10 happens only on output.
ZadehRule BuildZadehRule(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  const BinaryDigits d1 = DigitsOf(p1), d2 = DigitsOf(p2), d3 = DigitsOf(p3), d4 = DigitsOf(p4);
  // P5 and P6 enter B through their predecessors, so 1 adds nothing there.
  const BinaryDigits d5 = DigitsOf(p5), d6 = DigitsOf(p6), d7 = DigitsOf(p7);
  const BinaryDigits d5b = DigitsOf(p5 - 1), d6b = DigitsOf(p6 - 1);
  ZadehRule r;
  for (int k = 1; k <= 5; ++k) {
    // The weights add up to 9, so with the added 1 a grade runs from 1 to 10, that is 0.1 to 1.0,
    // and is never 0.
    r.a[k - 1] = d1[k] + 2 * d2[k] + 3 * d3[k] + 3 * d4[k] + 1;
    r.c[k - 1] = 2 * d4[k] + 2 * d5[k] + 2 * d6[k] + d7[k] + 2;
  }
  for (int j = 1; j <= 4; ++j) r.b[j - 1] = d4[j] + d5b[j] + d6b[j] + d7[j] + 5;
  return r;
}

std::array<int, 4> ZadehOutput(const ZadehRule& rule) {
  std::array<int, 4> y{};
  for (int j = 0; j < 4; ++j) {
    for (int k = 0; k < 5; ++k) {
      const int relation = std::min(rule.a[k], rule.b[j]);  // R = A x B, t-norm minimum
      // Starting from 0 is harmless, as every grade is positive. With all parameters 1, k = 0
      // gives min(9, min(10, 7)) = 7 for X and 5 for the others; the remaining k give only 1, so y
      // = (7, 5, 5, 5).
      y[j] = std::max(y[j], std::min(rule.c[k], relation));
    }
  }
  return y;
}

void AI19Head() {
  VariantBoxWidth = 195;
  OpenAnswerTable(10);
  TexWrite(
      "Дано нечеткое правило: если $x=\\tilde{A}$, то $y=\\tilde{B}$, где $\\tilde{A}$ и  "
      "$\\tilde{B}$  --- заданные нечеткие множества. Найти $y$ при $x=\\tilde{C}$. Нечеткое "
      "отношение рассчитывается по $t-$норме -- минимум.\\\\\\noindent ");
  TexWriteLnAns("\\No\\ru & $\\mu_y(X)$& $\\mu_y(Y)$& $\\mu_y(Z)$& $\\mu_y(V)$  \\\\\\hline");
}

void AI19Variant() {
  const ZadehRule r = BuildZadehRule(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                                     VariantParam5, VariantParam6, VariantParam7);
  const std::array<int, 4> y = ZadehOutput(r);

  TexWriteAns(" " + std::to_string(FirstVariantNo + VariantIndex - 1));
  static constexpr const char* kElements = "abcde";
  static constexpr const char* kOutputs = "XYZV";
  TexWrite("$A=(");
  for (int k = 0; k < 4; ++k) TexTextNumLn("", std::string("/") + kElements[k] + ", ", r.a[k] / 10.0);
  TexTextNumLn("", "/e", r.a[4] / 10.0);
  for (int j = 0; j < 4; ++j) {
    // The first element of B also closes the bracket of A and starts a new line; C does the same
    // for B below.
    TexTextNumLn(j == 0 ? ")$,\\\\ $B=(" : "", std::string("/") + kOutputs[j] + (j < 3 ? ", " : ""),
                 r.b[j] / 10.0);
  }
  for (int k = 0; k < 5; ++k) {
    TexTextNumLn(k == 0 ? ")$,\\\\ $C=(" : "", std::string("/") + kElements[k] + (k < 4 ? ", " : ""),
                 r.c[k] / 10.0);
  }
  TexWrite(")$.");
  for (int j = 0; j < 4; ++j) TexTextNumAns("&", "", y[j] / 10.0);
}
