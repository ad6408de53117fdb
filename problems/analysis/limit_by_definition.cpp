// Limit of a sequence by the epsilon-N definition ("Анализ" tab, problem 1).
#include "problems/analysis/limit_by_definition.h"

#include <cstdlib>
#include <string>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

void Analysis01Head() {
  VariantBoxWidth = 175;
  TexWriteLn(
      " Пользуясь определением предела последовательности, доказать, что "
      "$$\\lim_{n\\to\\infty}a_n=a.$$ ");
  EndRowCiteTextbookC(71);
  OpenAnswerTable(2);
  TexWriteLnAns("& $n$ \\\\\\hline ");
}

void Analysis01Variant() {
  const int power = VariantParam3;
  int a = 0, c = 0, d_if_zero = 1;
  const char* q = "n";
  switch (power) {
    case 1:
      a = VariantParam2 + 1, c = a + 1;
      break;
    case 2:
      a = 2 * VariantParam2, c = a - 1, d_if_zero = 2, q = "n^2";
      break;
    default:
      a = 2 * VariantParam2 + 1, c = a - 1, q = "n^3";
      break;
  }
  const int b = 2 * VariantParam4 - VariantParam5;
  int d = 2 * VariantParam1 - VariantParam2;
  if (d == 0) d = d_if_zero;
  // b c = a d makes every term the limit itself: no threshold to find.
  if (b * c == a * d) DrawRejected = true;

  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + " ");
  TexWriteLn("$$");
  TexWrite("a_n=\\frac{");
  TexWriteAns(" &$");
  TexTextNumLn(" ", q, a);
  WriteSignedNumLn(b);
  WriteCoefTerm("}{ ", q, c);  // c >= 1: no sign to lose
  TexWriteLn();
  WritePlusNum(d);
  // a and c share no factor: c = 1 is the one integer limit, written as one.
  if (c == 1) {
    TexTextNumLn("},\\ \\  a=", "", a);
  } else {
    TexTextNum2Ln("},\\ \\  a=\\frac{", "}{", "}", a, c);
  }

  // |a_n - a/c| < eps once n^p > -d/c + |bc - ad|/c^2 / eps; the bound for
  // n itself is that value's p-th root.
  if (power == 2) TexWriteAns("\\sqrt{");
  if (power == 3) TexWriteAns("\\sqrt[3]{");
  WriteSlashFractionAns(-d, c);
  const int slope = std::abs(b * c - a * d), slope_den = c * c;
  if (slope % slope_den == 0) {
    // A whole coefficient reads k/eps, not (k)(1/eps).
    TexWriteAns("+" + std::to_string(slope / slope_den) + "/\\varepsilon");
  } else {
    TexWriteAns("+(");
    WriteSlashFractionAns(slope, slope_den);
    TexWriteAns(")(1/\\varepsilon)");
  }
  if (power != 1) TexWriteAns("}");
  TexWriteLn(".$$");
  TexWriteAns("$ ");
}
