// Sum of a power series at a point: the kind walk and the printed sums.
#include "problems/analysis/power_series_sum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "tests/test_support.h"

namespace {

// Checks the sums of power series at a point, from the choice of series kinds to the printed
// statement and answer table. The central test runs the generator into memory buffers, reads the
// points and sums back out of the text with regular expressions, and recomputes each sum term by
// term with GeneralTerm and PartialSum. SeriesSumKinds tells it which kind each printed series
// has. Parameters, level and output buffers are shared state, so they must be set before
// Analysis29Head or Analysis29Variant is called.
class PowerSeriesSumTest : public StateTest {};

TEST(SeriesSumKinds, TwoApartWithTheFoldAtTheFirstStep) {
  struct Case {
    int p1, level;
    std::vector<int> kinds;
  } const cases[] = {
      {11, 3, {11, 1, 3}},  // 13 becomes 1
      {10, 2, {10, 12}},    // kind 12 is reached as 10 + 2
      {12, 2, {12, 1}},     // 14 becomes 1
      {1, 1, {1}},
      {11, 10, {11, 1, 3, 5, 7, 9, 12, 2, 4, 6}},   // 11 comes round: the other six kinds follow
      {10, 10, {10, 12, 1, 3, 5, 7, 9, 11, 2, 4}},  // 1 comes round after eight
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p1);
    EXPECT_EQ(SeriesSumKinds(c.p1, c.level), c.kinds);
  }
}

/// The general term of kind k at n, as the statement writes it.
std::function<double(int)> GeneralTerm(int k, double a, double b, double x) {
  // The lambdas capture by value because they outlive this call. Only kinds 6 and 7 use b.
  switch (k) {
    case 1:
      return [=](int n) { return std::pow(a * x, n) / n; };
    case 2:
      return [=](int n) { return std::pow(1 - a * x, n) / (n + 1); };
    case 3:
      return [=](int n) { return std::pow(a / (x * x), n) / (n + 1); };
    case 4:
      return [=](int n) { return std::pow(a / x, n) / (n * (n + 1.0)); };
    case 5:
      return [=](int n) { return std::pow(x, a + n) / (n * (n + 1.0)); };
    case 6:
      return [=](int n) { return std::pow(a, -b) * x * std::pow(a / x, n) / n; };
    case 7:
      return [=](int n) { return std::pow(a, -b) / x * std::pow(a / x, n) / (n + 1); };
    case 8:
      return [=](int n) { return (n % 2 ? -1 : 1) * std::pow(x, 2 * n + a) / (2 * n); };
    case 9:
      return [=](int n) { return std::pow(x, 2 * n + a) / (2 * n); };
    case 10:
      return [=](int n) { return n * std::pow(x, n + a); };
    case 11:
      return [=](int n) { return (n + 1) * std::pow(x, 2 * n + 4); };
    default:
      return [=](int n) { return (n % 2 ? -1 : 1) * std::pow(x, n + a) / n; };
  }
}

double PartialSum(int k, double a, double b, double x) {
  const auto term = GeneralTerm(k, a, b, x);
  double s = 0;
  // Kinds 2 and 3 have a term at n = 0. Kind 7 also divides by n + 1, yet its series starts at 1,
  // so the denominator does not decide the start.
  for (int n = (k == 2 || k == 3) ? 0 : 1; n <= 40000; ++n) s += term(n);
  return s;
}

// Returns capture group 1 of every match in text order, so index i in the points and in the sums
// refers to the same series.
std::vector<double> Numbers(const std::string& text, const std::regex& pattern) {
  std::vector<double> values;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    values.push_back(std::stod((*it)[1].str()));
  }
  return values;
}

// Every kind with every a, b and c: the printed sum at the printed point
// agrees with the partial sums of the printed series.
TEST_F(PowerSeriesSumTest, SumsAgreeWithPartialSums) {
  const std::regex point(R"(\$x=([-0-9.]+) \$\\vskip2pt)");
  // The leading ampersand keeps the variant number, which stands on its own line before the cells,
  // from being read as a sum.
  const std::regex sum(R"(&\s*([-0-9.]+) \n)");
  // Level 2 prints kind p1 and its successor, so starts 1 to 11 reach all twelve kinds: 10 brings
  // in 12, and 11 is followed by 1.
  for (int p1 = 1; p1 <= 11; ++p1) {
    for (int p3 = 1; p3 <= 5; ++p3) {
      for (int p4 = 1; p4 <= 5; ++p4) {
        for (int p5 = 1; p5 <= 5; ++p5) {
          TexFile.OpenMemory();
          AnswersFile.OpenMemory();
          Level = 2;
          VariantParam1 = p1, VariantParam3 = p3, VariantParam4 = p4, VariantParam5 = p5;
          Analysis29Variant();
          const std::vector<double> xs = Numbers(Main(), point), ss = Numbers(Ans(), sum);
          const std::vector<int> kinds = SeriesSumKinds(p1, 2);
          // These must be assertions that stop the test, since the loop below indexes both
          // vectors.
          ASSERT_EQ(xs.size(), 2u) << Main();
          ASSERT_EQ(ss.size(), 2u) << Ans();
          for (int i = 0; i < 2; ++i) {
            const int k = kinds[i];
            SCOPED_TRACE(testing::Message() << "kind " << k << " P3..P5 " << p3 << p4 << p5);
            // Repeats the generator's choice of a: P4 of 1 to 5 gives 3 to 7, then some kinds
            // replace large values. For P4 = 3, a is 5, but kinds 6 and 7 use 2 and kind 9 uses 1.
            // P5 enters the expected sum only through the printed point.
            int a = p4 + 2;
            if ((k == 6 || k == 7) && a > 4) a = 2;
            if (k == 9 && a > 3) a = 1;
            // Sums are printed with four decimals, so rounding alone can cost 0.00005; the
            // tolerance leaves room for that.
            EXPECT_NEAR(ss[i], PartialSum(k, a, p3 + 1, xs[i]), 1e-4) << Main();
          }
        }
      }
    }
  }
}

TEST_F(PowerSeriesSumTest, HeadAndOneSeries) {
  Level = 1;
  AnswerTableOpen = false;
  Analysis29Head();
  EXPECT_EQ(VariantBoxWidth, 175);
  EXPECT_TEXT_EQ("\\begin{tabular}{|l|l|l|l|l|l|}\\hline \n\\No & ряд 1 \\\\\\hline ", Ans());
  // Fresh buffers drop the table head, so the exact comparisons below see the variant's text
  // alone.
  TexFile.OpenMemory();
  AnswersFile.OpenMemory();
  VariantParam1 = 6, VariantParam3 = 1, VariantParam4 = 3, VariantParam5 = 1;
  // The row label is FirstVariantNo + VariantIndex - 1, here 5 + 2 - 1 = 6.
  FirstVariantNo = 5, VariantIndex = 2;
  Analysis29Variant();
  // Kind 6 with a = 5 is written with the base 2 and x0 = 3.
  EXPECT_TEXT_EQ(
      "\\par$\\displaystyle{1) \n"
      "\\sum_{n=1}^{\\infty}\\frac{2^{n-2}}{nx^{n-1}}\n"
      "}$, \\ $x=3 $\\vskip2pt \n",
      Main());
  // With a = 2, b = 2 and x = 3 the series is 0.75 times the sum of (2/3)^n / n, which is 0.75 ln
  // 3, or 0.8240.
  EXPECT_TEXT_EQ("6\n&0.8240 \n", Ans());
}

// With P4 = 5 kind 11 sums at 0.99, which the shared format would show as 1.
TEST_F(PowerSeriesSumTest, PointNearOneKeepsItsDecimals) {
  Level = 1;
  VariantParam1 = 11, VariantParam3 = 1, VariantParam4 = 5, VariantParam5 = 1;
  FirstVariantNo = 1, VariantIndex = 1;
  Analysis29Variant();
  EXPECT_NE(Main().find("}$, \\ $x=0.99 $\\vskip2pt \n"), std::string::npos) << Main();
  // The closed form is x^4 (1/(1 - x^2)^2 - 1); at 0.99 that is about 0.960596 * 2524.19. A point
  // rounded to 1 would make the series diverge.
  EXPECT_TEXT_EQ("1\n&2424.7256 \n", Ans());
}

// The expected widths follow max(6, level + 1), with one more column counted in named mode before
// the maximum is taken: level 4 named gives 6, level 5 named gives 7.
TEST_F(PowerSeriesSumTest, TableHasACellForEverySeries) {
  struct Case {
    int level;
    bool named;
    int columns;
  } const cases[] = {{1, false, 6}, {5, false, 6},   {4, true, 6},  {5, true, 7},
                     {6, false, 7}, {10, false, 11}, {10, true, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << (c.named ? " named" : ""));
    AnswersFile.OpenMemory();
    AnswerTableOpen = false;
    Level = c.level;
    NamedAssignmentsMode = c.named;
    Analysis29Head();
    std::string columns;
    for (int k = 0; k < c.columns; ++k) columns += "l|";
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and ignores the rest of the head.
    EXPECT_EQ(Ans().rfind("\\begin{tabular}{|" + columns + "}", 0), 0u) << Ans();
  }
}

}  // namespace
