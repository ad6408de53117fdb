// Limits of sequences ("Анализ" tab, problem 2): five templates, exact answers.
#include "problems/analysis/sequence_limits.h"

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

// Prints limits of fractions as n goes to infinity, with the answer taken from a closed formula
// and not from a numeric limit. The head sets up the statement and the answer table, and the
// variant then fills one row. Each template builds numerator and denominator so that the leading
// powers of n either give the ratio directly or cancel and leave the next power to decide. The
// statement's opening "\frac{" and the answer's "$" are written before the template is chosen, so
// each template must close the fraction.
void Analysis02Head() {
  VariantBoxWidth = 175;
  TexWriteLn("Вычислить предел.");
  EndRowCiteTextbookC(73);
  OpenAnswerTable(2);
  TexWriteLnAns("\\No & предел \\\\\\hline ");
}

void Analysis02Variant() {
  const int a = VariantParam2 + 1;
  const int c = VariantParam3 + 2;

  // The statement box keeps its height as a minimum and grows with what it
  // holds; it is as wide as the variant box.
  TexWrite("\\parbox[t][\\atleast{32mm}]{\\linewidth}{");
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + " ");
  TexWriteLn(" $$");
  TexWrite("\\lim_{n\\to\\infty}\\frac{");
  TexWriteAns("& $");
  switch (VariantParam1) {
    case 1: {
      // The root grows as a n^c and the denominator as e n^c, since the n outside the bracket
      // raises n^{c-1} by one; the limit is a/e.
      const int b = VariantParam4, d = a, e = VariantParam5 + 1;
      TexTextNumLn("\\sqrt{", "", a * a);
      TexTextNumLn("n^{", "}", 2 * c);
      TexTextNumLn("+", "n+1}}{", d);
      TexTextNumLn("(", "+", b);
      TexTextNum2Ln("", "n^{", "})n+1}", e, c - 1);
      WriteSlashFractionAns(a, e);
      break;
    }
    case 2: {
      const int b = a + 1, d = a;
      int e = VariantParam5 + 1;
      // The leading coefficients are b^2 - a above and d * e below. For VariantParam2 = 1 and
      // VariantParam5 = 1: a = 2, b = 3, d = 2, e moves from 2 to 3, and the limit is 7/6.
      if (e == d) e = d + 1;  // the two denominator factors must differ
      TexTextNumLn("(", "+", a);
      TexTextNum2Ln("", "n^", ")^2", b, c);
      TexTextNum2Ln("-", "n^{", "}}", a, 2 * c);
      TexTextNum2Ln("{(", "n^", "+1)", d, c);
      TexTextNum2Ln("(", "n^", "+1)}", e, c);
      WriteSlashFractionAns(b * b - a, d * e);
      break;
    }
    case 3: {
      const int b = VariantParam4, d = VariantParam5;
      // For k = 2 the squares of n cancel, leaving -2(2a + b)n over -2(2a + d)n. For k = 3 both
      // parts start with -2n^3, so the limit is 1.
      const int k = VariantParam3 == 3 ? 3 : 2;
      if (k == 2) {
        WriteSlashFractionAns(2 * a + b, 2 * a + d);
      } else {
        TexWriteAns(" 1  ");
      }
      TexTextNum2Ln("(", "-n)^", "-", a + b, k);
      TexTextNum2Ln("(", "+n)^", "}", a, k);
      TexTextNum2Ln("{(", "-n)^", "-", a, k);
      TexTextNum2Ln("(", "+n)^", "}", a + d, k);
      break;
    }
    case 4: {
      const int b = VariantParam4, d = VariantParam5, e = VariantParam3;
      // The parity is reversed here because the powers are added: cubes cancel and leave 3(a +
      // b)n^2 over 3(e + d)n^2, while squares give 2n^2 over 2n^2.
      const int k = VariantParam3 == 3 ? 2 : 3;
      if (k == 3) {
        WriteSlashFractionAns(a + b, e + d);
      } else {
        TexWriteAns("  1   ");
      }
      TexTextNum2Ln("(", "+n)^", "+", a, k);
      TexTextNum2Ln("(", "-n)^", "}", b, k);
      TexTextNum2Ln("{(", "-n)^", "+", d, k);
      TexTextNum2Ln("(", "+n)^", "}", e, k);
      break;
    }
    default: {
      // g is a multiple of b so that g n^3 over b n^3 is the whole number VariantParam5.
      const int b = VariantParam4 + 1, d = VariantParam3, g = VariantParam5 * b;
      TexTextNum2Ln("(n\\sqrt{", "n+", "}+", g, b);
      TexTextNumLn("", ")^2}", d);
      TexTextNum2Ln("{(", "n+1)(n+", ")^2}", b, d);
      TexWriteAns(" ");
      TexNumAns(VariantParam5);  // the limit g/b
      break;
    }
  }
  TexWrite(".$$ ");
  TexWriteLn("}");
  TexWriteAns("$");
}
