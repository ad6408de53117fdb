// Operations on fuzzy sets ("Искусственный интеллект" tab, problem 10).
#include "problems/aigraphs/fuzzy_set_operations.h"

#include <array>
#include <cmath>

#include "problems/aigraphs/fuzzy_sets.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

using FuzzySet4 = std::array<double, 4>;  // grades of a, b, c, d

// The element names a..d are fixed in the format, so all four terms are printed, zero grades
// included.
void WriteSet(const char* name, const FuzzySet4& s) {
  TexTextNum4Ln(std::string("$") + name + "=", "/a + ", "/b + ", "/c + ", "/d ;$\\\\", s[0], s[1],
                s[2], s[3]);
}

}  // namespace

void AI10Head() {
  VariantBoxWidth = 185;
  TexWrite("Определить результат действий над нечеткими множествами.\\vskip3mm\\noindent ");
  OpenAnswerTable(11);
  // Each variant row has to supply four cells for X, four for Y and one for the result after its
  // number.
  TexWriteAns("\\No & \\multicolumn{4}{c|}{$X$}& \\multicolumn{4}{c|}{$Y$} & Результат \\\\\\hline");
}

void AI10Variant() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4,
            p5 = VariantParam5, p6 = VariantParam6, p7 = VariantParam7;
  // The sets overlap in their parameters: P4 is the last grade of A and the first of B, and C
  // takes the odd-numbered ones. P1 to P3 also choose the operations below, so grades and question
  // are not independent.
  const FuzzySet4 a{p1 / 10.0, p2 / 10.0, p3 / 10.0, p4 / 10.0};
  const FuzzySet4 b{p4 / 10.0, p5 / 10.0, p6 / 10.0, p7 / 10.0};
  const FuzzySet4 c{p1 / 10.0, p3 / 10.0, p5 / 10.0, p7 / 10.0};
  WriteSet("A", a);
  WriteSet("B", b);
  WriteSet("C", c);

  FuzzySet4 x{}, y{}, z{};
  for (int i = 0; i < 4; ++i) {
    // The limits 3 and 6 for P1, P2 and P3 are repeated where the formulas are printed below;
    // change both places together or the key will answer another question.
    if (p1 <= 3) {
      x[i] = FuzzyMax(a[i], FuzzyNot(b[i]));
    } else if (p1 <= 6) {
      x[i] = FuzzyMin(FuzzyNot(a[i]), b[i]);
    } else {
      x[i] = FuzzyMax(FuzzyNot(a[i]), b[i]);
    }
    if (p2 <= 3) {
      y[i] = FuzzyMax(a[i] * a[i], c[i]);
    } else if (p2 <= 6) {
      // The algebraic sum is squared as a whole. With P1 = 2 and P2 = 5, element a has 0.2 in both
      // A and C: 0.2 + 0.2 - 0.04 = 0.36, and its square 0.1296 is keyed as 0.13.
      const double sum = a[i] + c[i] - a[i] * c[i];
      y[i] = sum * sum;
    } else {
      // The root is taken of the product of the grades, not of each set before combining.
      y[i] = std::sqrt(b[i] * c[i]);
    }
    // Z uses the unrounded X and Y of the same element, so it has to follow both choices.
    if (p3 <= 3) {
      z[i] = FuzzyMax(x[i], y[i]);
    } else if (p3 <= 6) {
      z[i] = FuzzyMin(x[i], y[i]);
    } else {
      z[i] = FuzzyMin(FuzzyNot(x[i]), y[i]);
    }
  }

  TexWrite(p1 <= 3   ? "$ X= A \\cup \\bar B$, \\ \\ "
           : p1 <= 6 ? "$ X= \\bar A \\cap B$, \\ \\ "
                     : "$ X= \\bar A \\cup B$, \\ \\ ");
  TexWrite(p2 <= 3   ? "$ Y= \\mathrm{CON}(A)\\cup C$,\\\\"
           : p2 <= 6 ? "$ Y= \\mathrm{CON}(A\\hat{+}C)$,\\\\"
                     : "$ Y= \\mathrm{DIL}(CB)$,\\\\");
  TexWrite(p3 <= 3 ? "$X\\cup Y$ =?" : p3 <= 6 ? "$X\\cap Y$ =?" : "$\\bar X\\cap Y$ =?");

  TexNumAns(FirstVariantNo + VariantIndex - 1);
  // X comes only from maxima, minima and complements of tenths, so it stays a whole number of
  // tenths and the general format suffices.
  TexTextNum4LnAns(" & $", "$ & $", " $&$ ", "$ & $", "$ &", x[0], x[1], x[2], x[3]);
  // Y is seldom a tenth (a square root, a square): two decimals, as the
  // result beside it, where the general format would print 0.6928 as 0.7.
  TexWriteLnAns("$" + Str(y[0], 4, 2) + "$ & $" + Str(y[1], 4, 2) + " $&$ " + Str(y[2], 4, 2) +
                "$ & $" + Str(y[3], 4, 2) + "$ &");
  TexWriteLnAns("$" + Str(z[0], 5, 2) + "/a+" + Str(z[1], 5, 2) + "/b+" + Str(z[2], 5, 2) + "/c+" +
                Str(z[3], 5, 2) + "/d$ ");
}
