// Region of convergence of a power series ("Анализ" tab, problem 28): three kinds of terms.
#include "problems/analysis/power_series_region.h"

#include "problems/analysis/functional_series.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

// Builds and typesets a variant's power series and puts their intervals of convergence, worked out
// by hand for three kinds of terms, in the answer row. The head sets the box width and opens the
// table, so it has to run before the variants. A variant gets its kinds from PowerSeriesKinds,
// which steps before storing, so the list starts next to P2 and not at it. The variant then writes
// series and interval in the same switch branch, which keeps the two in step.
std::vector<int> PowerSeriesKinds(int p2, int p3, int level) {
  std::vector<int> kinds;
  int k = p2;
  for (int i = 1; i <= level; ++i) {
    k += p3 <= 2 ? 1 : -1;
    if (k > 3) k = 1;
    if (k < 1) k = 3;
    kinds.push_back(k);
  }
  return kinds;
}

void Analysis28Head() {
  VariantBoxWidth = 195;
  TexWrite("Найти область сходимости степенного ряда ");
  EndRowCiteTextbookC(231);
  OpenSeriesRegionTable();
}

void Analysis28Variant() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4,
            p5 = VariantParam5;
  const std::vector<int> kinds = PowerSeriesKinds(p2, p3, Level);

  TexTextNumLnAns("", "", FirstVariantNo + VariantIndex - 1);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    TexWriteAns("&$");
    if (Level == 1) {
      TexWrite(" $\\displaystyle{ ");
    } else {
      TexTextNumLn("$\\displaystyle{", ") ", static_cast<double>(i + 1));
    }
    TexTextNumLn("\\sum_{n=", "}^{\\infty}", p4);
    switch (kinds[i]) {
      case 1:
        TexWrite("(n+");
        WriteSeriesTerm(p1);
        TexTextNumLn(")(x-", ")^n", p4);
        // The radius is 1 and both ends are open, since the terms grow there.
        TexTextNum2LnAns(" (", ",", ")", p4 - 1, p4 + 1);
        break;
      case 2:
        TexTextNumLn("\\frac{(x+", ")^n}{n+", p3);
        WriteSeriesTerm(p4 + p5 - 1);
        TexWrite("}");
        // At the left end the series alternates and converges; at the right end it behaves like
        // the harmonic series and diverges.
        TexTextNum2LnAns(" [", ",", ")", -p3 - 1, -p3 + 1);
        break;
      default:
        TexTextNum2Ln("\\frac{(x+", ")^n}{", "^nn^2+", p2, p5 + 1);
        WriteSeriesTerm(p3 + p4 - 1);
        TexWrite("}");
        // The n^2 in the denominator makes both ends converge. With P2 = 2 and P5 = 3 the radius
        // is 4 and the interval is [-6, 2].
        TexTextNum2LnAns(" [", ",", "]", -p2 - (p5 + 1), (p5 + 1) - p2);
        break;
    }
    TexWrite("}$\\vskip1 pt");
    TexWriteAns(" $ ");
  }
}
