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

/// One series of a variant: the a it is written with, its point and its sum there.
struct SeriesSum {
  int a;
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

/// The sum as the key prints it: four decimals, and four significant digits
/// below 0.1, where a series in a^(n-b) sums to 4.9e-5 and four decimals
/// would print 0.0000.
std::string SumText(double s) {
  const int decimals =
      s == 0 ? 4 : std::max(4, 3 - static_cast<int>(std::floor(std::log10(std::fabs(s)))));
  return Str(s, 6, decimals);
}

/// x0 of kinds 1 and 2: a tenth near 0.5 / a.
double TenthPoint(int a) { return Round(0.5 / a * 10) * 0.1; }

/// The point and the sum of kind k. Kinds 6, 7 and 9 take a smaller a.
SeriesSum SumAtPoint(int k, int a, int b, int c) {
  if ((k == 6 || k == 7) && a > 4) a = 2;
  if (k == 9 && a > 3) a = 1;
  double x = 0, s = 0;
  switch (k) {
    case 1:
      x = TenthPoint(a);
      s = -std::log(1 - a * x);
      break;
    case 2:
      x = TenthPoint(a);
      s = std::log(a * x) / (a * x - 1);
      break;
    case 3:
      x = a + b;
      s = -(x * x / a) * std::log(1 - a / (x * x));
      break;
    case 4:
      x = a + b + 1;
      s = 1 + ((x - a) / a) * std::log(1 - a / x);
      break;
    case 5:
      x = (a + 72 + b + c) * 0.01;
      s = PowerReal(x, a) * (1 + (1 / x - 1) * std::log(1 - x));
      break;
    case 6:
      x = a + 1;
      s = -x * std::log(1 - a / x) / PowerReal(a, b);
      break;
    case 7:
      x = a + 1;
      s = -std::log(1 - a / x) / PowerReal(a, b + 1) - 1 / (PowerReal(a, b) * x);
      break;
    case 8:
      x = (a + 70 + b + c) * 0.01;
      s = -0.5 * PowerReal(x, a) * std::log(1 + x * x);
      break;
    case 9:
      x = (a + 80 + b) * 0.01;
      s = -0.5 * PowerReal(x, a) * std::log(1 - x * x);
      break;
    case 10:
      x = (a + 80 + b + c) * 0.01;
      s = PowerReal(x, a + 1) / ((x - 1) * (x - 1));
      break;
    case 11:
      x = (a + 92) * 0.01;
      s = -PowerReal(x, 6) * (3 * PowerReal(x, 2) - PowerReal(x, 4) - 2) / PowerReal(1 - x * x, 3);
      break;
    default:
      x = (a + 71 + b + c) * 0.01;
      s = -PowerReal(x, a) * std::log(1 + x);
      break;
  }
  return {a, x, s};
}

/// The sum sign and the general term of kind k.
void WriteSeries(int k, int a, int b) {
  switch (k) {
    case 1:
      TexWrite("\\sum_{n=1}^{\\infty}");
      TexTextNumLn("\\frac{", "^nx^n}{n}", a);
      break;
    case 2:
      TexWrite("\\sum_{n=0}^{\\infty}");
      TexTextNumLn("\\frac{(1-", "x)^n}{n+1}", a);
      break;
    case 3:
      TexWrite("\\sum_{n=0}^{\\infty}");
      TexTextNumLn("\\frac{", "^n}{(n+1)x^{2n}}", a);
      break;
    case 4:
      TexWrite("\\sum_{n=1}^{\\infty}");
      TexTextNumLn("\\frac{", "^n}{n(n+1)x^n}", a);
      break;
    case 5:
      TexWrite("\\sum_{n=1}^{\\infty}");
      TexTextNumLn("\\frac{x^{", "+n}}{n(n+1)}", a);
      break;
    case 6:
      TexWrite("\\sum_{n=1}^{\\infty}");
      TexTextNum2Ln("\\frac{", "^{n-", "}}{nx^{n-1}}", a, b);
      break;
    case 7:
      TexWrite("\\sum_{n=1}^{\\infty}");
      TexTextNum2Ln("\\frac{", "^{n-", "}}{(n+1)x^{n+1}}", a, b);
      break;
    case 8:
      TexWrite("\\sum_{n=1}^{\\infty}");
      TexTextNumLn("\\frac{(-1)^nx^{2n+", "}}{2n}", a);
      break;
    case 9:
      TexWrite("\\sum_{n=1}^{\\infty}");
      TexTextNumLn("\\frac{x^{2n+", "}}{2n}", a);
      break;
    case 10:
      TexWrite("\\sum_{n=1}^{\\infty}");
      TexTextNumLn("nx^{n+", "}", a);
      break;
    case 11:
      TexWrite("\\sum_{n=1}^{\\infty}");
      TexWrite("(n+1)x^{2n+4}");
      break;
    default:
      TexWrite("\\sum_{n=1}^{\\infty}");
      TexTextNumLn("\\frac{(-1)^nx^{n+", "}}{n}", a);
      break;
  }
}

}  // namespace

std::vector<int> SeriesSumKinds(int p1, int level) {
  std::vector<int> kinds;
  int k = p1 - 1;
  for (int i = 1; i <= level; ++i) {
    ++k;
    if (k > 12) k = 1;
    // The walk by two comes round after six or eight series; a kind the
    // variant holds already (the same series at the same point) gives way to
    // the next one it does not.
    while (std::ranges::find(kinds, k) != kinds.end()) k = k % 12 + 1;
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
  // One column a series, titled as the statement numbers them.
  TexWriteAns("\\No");
  for (int i = 1; i <= Level; ++i) TexWriteAns(" & ряд " + std::to_string(i));
  TexWriteAns(" \\\\\\hline ");
}

void Analysis29Variant() {
  const int a = VariantParam4 + 2, b = VariantParam3 + 1, c = VariantParam5;
  const std::vector<int> kinds = SeriesSumKinds(VariantParam1, Level);

  TexWrite("\\par");
  TexTextNumLnAns("", "", FirstVariantNo + VariantIndex - 1);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    TexWriteAns("&");
    TexTextNumLn("$\\displaystyle{", ") ", static_cast<double>(i + 1));
    const SeriesSum sum = SumAtPoint(kinds[i], a, b, c);
    WriteSeries(kinds[i], sum.a, b);
    TexWrite("}$, \\ ");
    TexWriteLn("$x=" + PointText(sum.x0) + " $\\vskip2pt ");
    TexWriteLnAns(SumText(sum.s) + " ");
  }
}
