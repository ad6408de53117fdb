// Limits at zero by equivalent infinitesimals ("Анализ" tab, problem 3).
#include "problems/analysis/equivalent_infinitesimals.h"

#include <string>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

namespace {

// A first-order term is head, coefficient c, tail (equivalent to c x); a
// second-order term is equivalent to x^2, except (1-cos x), which is x^2/2.
const char* const EquivalentFuncText[3][9] = {
    {},
    {"", "\\ln(1+", "\\sin(", "\\mbox{tg}(", "\\mbox{arctg}(", "\\mbox{arcsin}(", "", "", ""},
    {"", "\\ln(1+x^2)", "\\sin(x^2)", "\\mbox{tg}(x^2)", "\\mbox{arctg}(x^2)",
     "\\mbox{arcsin}(x^2)", "(1-\\cos(x))", "(e^{(x^2)}-1)", "x^2"},
};
// Entries 1 to 5 close the bracket opened by the head of the same index; 6 to 8 go with an empty
// head and hold the whole factor. In entry 8 the coefficient multiplies x alone, and the x^2 left
// over is too small to affect the limit.
const char* const EquivalentArgTail[9] = {"",   "x)", "x)",      "x)",   "x)",
                                          "x)", "x",  "(e^x-1)", "x+x^2"};

std::string Head(int t) { return EquivalentFuncText[1][t]; }
std::string Tail(int t) { return EquivalentArgTail[t]; }
std::string Second(int t) { return EquivalentFuncText[2][t]; }

/// The text that makes the third template's numerator infinitely large.
const char* NonVanishingTail(byte p2) {
  // The first three terms tend to 0 more slowly than x^2 and the rest tend to 1, so the quotient
  // by a second-order denominator is unbounded.
  switch (p2) {
    case 1:
      return "+x}";
    case 2:
      return "+\\sqrt{x}}";
    case 3:
      return "+\\sin(2x)}";
    case 4:
      return "+\\cos(3x)}";
    case 5:
      return "+1}";
    default:
      return "+e^x}";
  }
}

}  // namespace

void Analysis03Head() {
  VariantBoxWidth = 175;
  OpenAnswerTable(3);
  TexWriteLn(" Вычислить предел функции.");
  TexWriteLnAns("   & lim  ");
  EndRowCiteTextbookC(86);
}

void Analysis03Variant() {
  const byte p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3;
  const byte p4 = VariantParam4, p5 = VariantParam5;
  const int k = p5 + 1;
  const int i = p2;
  const int j = p3 != p2 ? p3 : (p2 == 7 ? 1 : p2 + 1);
  // The three indices end up distinct: j steps off i, wrapping from 7 to 1, and m falls back to
  // entry 8. With p2 = p3 = 7 and p4 = 1 they are i = 7, j = 1, m = 8.
  const int m = (p4 == p2 || p4 == j) ? 8 : p4;
  // (1-cos x) is x^2/2: its printed coefficient is doubled, the answer is not.
  const int c1 = m == 6 ? 2 * k : k;
  // For k = 2 and i = 6 this prints 6(1-cos x), which counts as 3x^2 in the answer.
  const int c2 = i == 6 ? 2 * (k + 1) : k + 1;
  const int c3 = j == 6 ? 2 * (k + 2) : k + 2;
  int numerator = 0, denominator = 1;
  bool infinite = false;

  TexWrite("$\\displaystyle \\lim_{x\\to 0}\\frac{");
  switch (p1) {
    case 1:
      // Coefficients of equivalent terms add up: k = 2 gives (2x + 3x)/(4x), so 5/4. The optional
      // sin^2(x) is of second order and leaves this unchanged.
      numerator = 2 * k + 1, denominator = k + 2;
      TexTextNum2Ln(Head(i), Tail(i) + "+" + Head(j), Tail(j) + "}{", k, k + 1);
      TexTextNumLn(Head(m), Tail(m) + (p2 == p3 || p3 == p5 ? "+\\sin^2(x)}" : "}"), k + 2);
      break;
    case 2:
      numerator = k + 3, denominator = 2 * k + 3;
      TexTextNumLn(Head(m), Tail(m) + (p2 == p4 || p3 == p5 ? "+3x^3}{" : "}{"), k + 3);
      TexTextNum2Ln(Head(i), Tail(i) + "+" + Head(j), Tail(j) + "}", k + 1, k + 2);
      break;
    case 3:
      numerator = k, denominator = 2 * k + 3;
      // Either equality also makes m equal 8, so the numerator is k x^2 plus the slower term.
      infinite = p2 == p4 || p3 == p4;
      TexTextNumLn("", Second(m) + (infinite ? NonVanishingTail(p2) : "}"), c1);
      TexTextNum2Ln("{", Second(i) + "+", Second(j) + "}", c2, c3);
      break;
    case 4:
      numerator = 2 * k + 3, denominator = k;
      TexTextNum2Ln("", Second(i) + "+", Second(j) + "}", c2, c3);
      if (p2 == p4 || p3 == p5) {
        // The added sine is of first order and outweighs the x^2 terms, so the limit is 0; a zero
        // numerator selects that answer below.
        TexTextNum2Ln("{", Second(m) + "+\\sin(", "x)}", c1, 2 * p5);
        numerator = 0;
      } else {
        TexTextNumLn("{", Second(m) + "}", c1);
      }
      break;
    default:
      numerator = (2 * k + 1) * (2 * k + 1), denominator = k;
      TexTextNum2Ln("(" + Head(i), Tail(i) + "+" + Head(j), Tail(j) + ")^2}", k, k + 1);
      TexTextNumLn("{", Second(m) + "}", c1);
      break;
  }
  TexWriteLn("$ ");

  TexNumAns(FirstVariantNo + VariantIndex - 1);
  // Tested first, because the numerator still holds k when the limit is infinite.
  if (infinite) {
    TexWriteAns(" &$\\infty$ ");
  } else if (numerator == 0) {
    TexWriteAns("& $0");
    TexWriteAns("$ ");
  } else {
    TexWriteAns("&$");
    WriteSlashFractionAns(numerator, denominator);
    TexWriteAns("$ ");
  }
}
