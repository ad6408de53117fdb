// Sum of a power series at a point ("Анализ" tab, problem 29): twelve kinds of series.
#include "problems/analysis/power_series_sum.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// One series of a variant: its point and its sum there.
struct SeriesSum {
  double x0, s;
};

/// The point as the statement shows it. The shared format shows 0.99 as 1,
/// where the series diverges; such a point keeps its two decimals.
std::string PointText(double x0) {
  const std::int64_t whole = Round(x0);
  const std::string shown = FmtReal(x0);
  const bool misshown = shown == std::to_string(whole) && std::fabs(x0 - whole) > 1e-9;
  return misshown ? Str(x0, 1, 2) : shown;
}

/// x0 of kinds 1 and 2: a tenth near 0.5 / a.
double TenthPoint(int a) { return Round(0.5 / a * 10) * 0.1; }

/// Writes the sum sign and the general term of kind k; returns x0 and S.
/// Kinds 6, 7 and 9 write and compute with their own smaller a.
SeriesSum WriteSeries(int k, int a, int b, int c) {
  const char* const kFromOne = "\\sum_{n=1}^{\\infty}";
  switch (k) {
    case 1: {
      const double x = TenthPoint(a);
      TexWrite(kFromOne);
      TexTextNumLn("\\frac{", "^nx^n}{n}", a);
      return {x, -std::log(1 - a * x)};
    }
    case 2: {
      const double x = TenthPoint(a);
      TexWrite("\\sum_{n=0}^{\\infty}");
      TexTextNumLn("\\frac{(1-", "x)^n}{n+1}", a);
      return {x, std::log(a * x) / (a * x - 1)};
    }
    case 3: {
      const double x = a + b;
      TexWrite("\\sum_{n=0}^{\\infty}");
      TexTextNumLn("\\frac{", "^n}{(n+1)x^{2n}}", a);
      return {x, -(x * x / a) * std::log(1 - a / (x * x))};
    }
    case 4: {
      const double x = a + b + 1;
      TexWrite(kFromOne);
      TexTextNumLn("\\frac{", "^n}{n(n+1)x^n}", a);
      return {x, 1 + ((x - a) / a) * std::log(1 - a / x)};
    }
    case 5: {
      const double x = (a + 72 + b + c) * 0.01;
      TexWrite(kFromOne);
      TexTextNumLn("\\frac{x^{", "+n}}{n(n+1)}", a);
      return {x, PowerReal(x, a) * (1 + (1 / x - 1) * std::log(1 - x))};
    }
    case 6: {
      if (a > 4) a = 2;
      const double x = a + 1;
      TexWrite(kFromOne);
      TexTextNum2Ln("\\frac{", "^{n-", "}}{nx^{n-1}}", a, b);
      return {x, -x * std::log(1 - a / x) / PowerReal(a, b)};
    }
    case 7: {
      if (a > 4) a = 2;
      const double x = a + 1;
      TexWrite(kFromOne);
      TexTextNum2Ln("\\frac{", "^{n-", "}}{(n+1)x^{n+1}}", a, b);
      return {x, -std::log(1 - a / x) / PowerReal(a, b + 1) - 1 / (PowerReal(a, b) * x)};
    }
    case 8: {
      const double x = (a + 70 + b + c) * 0.01;
      TexWrite(kFromOne);
      TexTextNumLn("\\frac{(-1)^nx^{2n+", "}}{2n}", a);
      return {x, -0.5 * PowerReal(x, a) * std::log(1 + x * x)};
    }
    case 9: {
      if (a > 3) a = 1;
      const double x = (a + 80 + b) * 0.01;
      TexWrite(kFromOne);
      TexTextNumLn("\\frac{x^{2n+", "}}{2n}", a);
      return {x, -0.5 * PowerReal(x, a) * std::log(1 - x * x)};
    }
    case 10: {
      const double x = (a + 80 + b + c) * 0.01;
      TexWrite(kFromOne);
      TexTextNumLn("nx^{n+", "}", a);
      return {x, PowerReal(x, a + 1) / ((x - 1) * (x - 1))};
    }
    case 11: {
      const double x = (a + 92) * 0.01;
      TexWrite(kFromOne);
      TexWrite("(n+1)x^{2n+4}");
      return {x, -PowerReal(x, 6) * (3 * PowerReal(x, 2) - PowerReal(x, 4) - 2) /
                     PowerReal(1 - x * x, 3)};
    }
    default: {
      const double x = (a + 71 + b + c) * 0.01;
      TexWrite(kFromOne);
      TexTextNumLn("\\frac{(-1)^nx^{n+", "}}{n}", a);
      return {x, -PowerReal(x, a) * std::log(1 + x)};
    }
  }
}

}  // namespace

std::vector<int> SeriesSumKinds(int p1, int level) {
  std::vector<int> kinds;
  int k = p1 - 1;
  for (int i = 1; i <= level; ++i) {
    ++k;
    if (k > 12) k = 1;
    kinds.push_back(k);
    ++k;  // the kinds advance by two; the fold waits for the next series
  }
  return kinds;
}

void Analysis29Head() {
  VariantBoxWidth = 175;
  TexWrite("Найти сумму ряда при $x=x_0$.");
  EndRowCiteTextbookC(241);
  // Six columns as long as they hold the number, one cell per series and,
  // in named mode, the student's cell; more from there on.
  OpenAnswerTable(std::max(4, Level + (NamedAssignmentsMode ? 1 : 0) - 1));
  TexWriteAns(" & \\\\\\hline ");
}

void Analysis29Variant() {
  const int a = VariantParam4 + 2, b = VariantParam3 + 1, c = VariantParam5;
  const std::vector<int> kinds = SeriesSumKinds(VariantParam1, Level);

  TexWrite("\\par");
  TexTextNumLnAns("", "", FirstVariantNo + VariantIndex - 1);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    TexWriteAns("&");
    TexTextNumLn("$\\displaystyle{", ") ", static_cast<double>(i + 1));
    const SeriesSum sum = WriteSeries(kinds[i], a, b, c);
    TexWrite("}$, \\ ");
    TexWriteLn("$x=" + PointText(sum.x0) + " $\\vskip2pt ");
    TexWriteLnAns(Str(sum.s, 6, 4) + " ");
  }
}
