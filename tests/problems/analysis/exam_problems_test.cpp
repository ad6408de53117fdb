// The two exam collections of the "Анализ" tab: problem 25 and problem 35.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <regex>
#include <string>

#include "problems/analysis/exam_derivatives_limits.h"
#include "problems/analysis/exam_integral.h"
#include "tests/problems/analysis/printed_formula.h"
#include "tests/test_support.h"

namespace {

// Drives exam problems 25 and 35 through the global variant parameters and checks the TeX they
// write. A case reopens the two output files in memory, sets the parameters, calls a head or
// variant routine, then reads the statement through Main() and the answer row through Ans(). Some
// cases pin exact text; others recompute the keyed integrals by quadrature, either from integrands
// coded here or from the formula read back out of the statement. The parameters, the variant index
// and the files are shared state, so the setup has to come before the call.
class ExamProblemsTest : public StateTest {
 protected:
  // The index 3 set here is the number the problem 35 rows begin with, "3 &". A test that needs
  // another index has to assign it after this call, since each call puts 3 back.
  void SetParams(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
    VariantParam1 = p1, VariantParam2 = p2, VariantParam3 = p3, VariantParam4 = p4;
    VariantParam5 = p5, VariantParam6 = p6, VariantParam7 = p7;
    FirstVariantNo = 1, VariantIndex = 3;
  }
  // Reopening both files drops the text of the previous case. Without it the exact comparisons in
  // the loops would see several statements or rows run together. Parameters and modes are left
  // alone.
  void Fresh() {
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
  }
};

TEST_F(ExamProblemsTest, DerivativesAndLimitsHead) {
  Analysis25Head();
  EXPECT_EQ(VariantBoxWidth, 190);
  EXPECT_TEXT_EQ("\\begin{tabular}{|l|l|l|l|l|l|l|}\\hline \n\\No\\ru & ответ\n\\\\\\hline \n", Ans());
  // The head opens the answer table only; nothing goes to the statements.
  EXPECT_EQ(Main(), "");
}

// The ninth variant of a set is the limits problem (9), its first in the set.
TEST_F(ExamProblemsTest, NinthVariantIsTheLimitsProblem) {
  // With P7 = 1 the limit of n(k^(1/n) - 1) is ln k, and k is P3 + 1 in these rows: 2 gives ln 3,
  // 5 gives ln 6. With P7 = 2 put t = pi/(2k) - x; then tg(kx) = ctg(kt), about 1/(kt), and tg(t)
  // is about t, so the product tends to 1/k. Here k is P6 + 1: 2 gives 1/3.
  struct Case {
    int p1, p3, p6, p7;
    const char* main;
    const char* ans;
  } const cases[] = {
      {1, 2, 1, 1, " Найти предел $$y=\\lim_{n\\to \\infty} n(3^{(1/n)} -1)$$\n", "9&$ \\ln(3)$"},
      {8, 5, 3, 1, " Найти предел $$y=\\lim_{n\\to \\infty} n(6^{(1/n)} -1)$$\n", "9&$ \\ln(6)$"},
      {3, 1, 2, 2, " Найти предел $$y=\\lim_{x\\to \\pi/6} \\tg(3x)\\tg(\\pi/6 -x)$$\n",
       "9&$ 1/3$"},
      {5, 4, 1, 2, " Найти предел $$y=\\lim_{x\\to \\pi/4} \\tg(2x)\\tg(\\pi/4 -x)$$\n",
       "9&$ 1/2$"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.main);
    Fresh();
    SetParams(c.p1, 4, c.p3, 2, 3, c.p6, c.p7);
    // Has to follow SetParams, which sets the index to 3; the rows below begin with "9&".
    VariantIndex = 9;
    Analysis25Variant();
    EXPECT_TEXT_EQ(c.main, Main());
    EXPECT_TEXT_EQ(c.ans, Ans());
  }
}

TEST_F(ExamProblemsTest, IntegralAndSecondItemHead) {
  Analysis35Head();
  EXPECT_EQ(VariantBoxWidth, 200);
  EXPECT_TEXT_EQ(
      "\\small\\tabcolsep=2pt\n"
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
      "\\No &\\mc{$i_1$}&\\mc{$i_2$}&\\mc{$i_{sum}$}& Область сходимости&Сумма&$div$ & $rot$ "
      "&Card\\\\ \\hline\n",
      Ans());
}

TEST_F(ExamProblemsTest, IntegralItemAndPinnedSecondItems) {
  // P1 and P2 choose the two integrands and P7 the second item. The keys can be checked by hand.
  // Kind 6: the terms behave like (E/S)^n, so 9 over 2 diverges everywhere and 2 over 5 converges
  // except at x = 0. Kind 9: div = 3y + 14z - x = -3 - 14 - 6 = -23. Kind 10: the curl is (9z^2 -
  // 2xz, 1, z^2 - 10x) = (9 + 14, 1, 1 - 70). Kind 7: the sum of (5n+2)/2^n is 5*2 + 2 = 12.
  struct Case {
    const char* what;
    int p1, p2, p3, p4, p5, p6, p7;
    const char* main;
    const char* ans;
  } const cases[] = {
      {"kind 6 with S <= E: the empty region", 8, 1, 1, 1, 1, 1, 6,
       "1. Вычислить интеграл\n"
       "$$\\setbox0\\hbox{$\\displaystyle\\int_0^1 \\left(4x\\ln(x+1)\n"
       "+2\\pi x\\sin(\\pi x)\n"
       "\\right) dx$}\\ifdim\\wd0>\\linewidth\\int_0^1 \\left(\\begin{array}{l}4x\\ln(x+1)\n"
       "\\\\+2\\pi x\\sin(\\pi x)\n"
       "\\end{array}\\right) dx\\else\\box0 \\fi$$2. Найти область сходимости  ряда $$ \\sum_{n=1}^{\\infty} \n"
       "\\frac{9^{n+1}+1}{1+2^n(x-1)^3} $$ ",
       "3 &1&2&3&$\\emptyset$&&&&"},
      {"kind 6 with P1 = 1 and S > E: every x but 0", 1, 3, 2, 2, 1, 2, 6,
       "1. Вычислить интеграл\n"
       "$$\\setbox0\\hbox{$\\displaystyle\\int_0^1 \\left(2(x+1)e^{x-1}\n"
       "+2 x e^x\n"
       "\\right) dx$}\\ifdim\\wd0>\\linewidth\\int_0^1 \\left(\\begin{array}{l}2(x+1)e^{x-1}\n"
       "\\\\+2 x e^x\n"
       "\\end{array}\\right) dx\\else\\box0 \\fi$$2. Найти область сходимости  ряда $$ \\sum_{n=2}^{\\infty} \n"
       "\\frac{2^n+2}{3+5^{n+1}x^2} $$ ",
       "3 &2&2&4&$x\\ne0$&&&&"},
      {"kind 9 with y0 = -1 and z0 = -1", 2, 4, 1, 1, 2, 3, 9,
       "1. Вычислить интеграл\n"
       "$$\\setbox0\\hbox{$\\displaystyle\\int_0^1 \\left(4\\sin(2\\pi x)\\sqrt{1+\\cos(2\\pi x)}\n"
       "+12x\\ln(x)\n"
       "\\right) dx$}\\ifdim\\wd0>\\linewidth\\int_0^1 \\left(\\begin{array}{l}4\\sin(2\\pi x)\\sqrt{1+\\cos(2\\pi x)}\n"
       "\\\\+12x\\ln(x)\n"
       "\\end{array}\\right) dx\\else\\box0 \\fi$$2. Найти дивергенцию векторного поля $$F(3xy+z,4yz+x,5z^2-xz)$$ в точке \n"
       "$x=6$, $y=-1$, $z=-1$. \n",
       "3 &0&-3&-3& & &-23&&"},
      {"kind 10 with z0 = -1: r1 = c + 2 x0", 3, 7, 2, 1, 4, 1, 10,
       "1. Вычислить интеграл\n"
       "$$\\setbox0\\hbox{$\\displaystyle\\int_0^1 \\left(2\\cos(\\pi x)\\sin(\\pi\\sin(\\pi x))\n"
       "+\\frac{2}{(2x-1)^2}\\right) dx$}\\ifdim\\wd0>\\linewidth\\int_0^1 \\left(\\begin{array}{l}2\\cos(\\pi x)\\sin(\\pi\\sin(\\pi x))\n"
       "\\\\+\\frac{2}{(2x-1)^2}\\end{array}\\right) dx\\else\\box0 \\fi$$2. Найти ротор векторного поля "
       "$$F(5xe^{2y}+z,xz^2,9yz^2)$$ в точке \n"
       "$x=7$, $y=0$, $z=-1$. \n",
       "3 &0&$\\infty$&$\\infty$& & & &(23,1,-69)&\n"},
      {"kind 7: the sum at x = 1/2", 6, 6, 3, 4, 2, 1, 7,
       "1. Вычислить интеграл\n"
       "$$\\setbox0\\hbox{$\\displaystyle\\int_0^1 \\left(8x\\pi\\sin(\\pi x^2)\n"
       "+15\\sqrt{x}(1-3x)\n"
       "\\right) dx$}\\ifdim\\wd0>\\linewidth\\int_0^1 \\left(\\begin{array}{l}8x\\pi\\sin(\\pi x^2)\n"
       "\\\\+15\\sqrt{x}(1-3x)\n"
       "\\end{array}\\right) dx\\else\\box0 \\fi$$2. Найти сумму ряда $$ \\sum_{n=1}^{\\infty} (5n+2)x^n$$\n"
       " при $x=1/2$. ",
       "3 &8&-8&0&& 12 &&&"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    SetParams(c.p1, c.p2, c.p3, c.p4, c.p5, c.p6, c.p7);
    // One call writes both items, so the statement and the row are each compared whole.
    Analysis35Variant();
    EXPECT_TEXT_EQ(c.main, Main());
    EXPECT_TEXT_EQ(c.ans, Ans());
  }
}

// An odd power under the series' denominator makes it vanish at one point
// for every n: the region leaves those points out too.
TEST_F(ExamProblemsTest, SeriesRegionLeavesOutWhereTheTermIsUndefined) {
  // The lower bound of n in the region follows P3, as the start of the series does. For the first
  // row at n = 2, x - 2 = -5^(-2/3), whose cube is -1/25, and 1 + 25 * (-1/25) = 0. The third row
  // differs only in P5, which raises the power from 3 to 4.
  struct Case {
    int p1, p2, p3, p4, p5;
    const char* term;
    const char* region;
  } const cases[] = {
      // 1 + 5^n (x-2)^3 = 0 at x = 2 - 5^(-n/3).
      {2, 2, 2, 3, 1, "{1+5^n(x-2)^3}", "&$x\\ne2$, $x\\ne2-5^{-n/3}$, $n\\ge 2$&&&&"},
      // 1 + 3^(n+1) x^3 = 0 at x = -(1/3^(n+1))^(1/3).
      {1, 1, 3, 2, 2, "{1+3^{n+1}x^3}", "&$x\\ne0$, $x\\ne-\\sqrt[3]{1/3^{n+1}}$, $n\\ge 3$&&&&"},
      // An even power: the denominator stays at 1 or above.
      {2, 2, 2, 3, 2, "{1+5^n(x-2)^4}", "&$x\\ne2$&&&&"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.term);
    Fresh();
    SetParams(c.p1, c.p2, c.p3, c.p4, c.p5, 1, 6);
    Analysis35Variant();
    EXPECT_NE(Main().find(c.term), std::string::npos) << Main();
    // The fragment runs from the separator before the region to the empty cells after it, so the
    // even-power row also fails if any extra excluded point is printed.
    EXPECT_NE(Ans().find(c.region), std::string::npos) << Ans();
  }
}

/// Simpson's rule over [0, 1] with an even number of steps.
double IntegralOverUnit(const std::function<double(double)>& f) {
  // The count must stay even: the rule takes the steps in pairs, and with an odd count the 4, 2, 4
  // weights would not close at x = 1.
  const int steps = 20000;
  const double h = 1.0 / steps;
  // Both ends are evaluated directly, so f has to return a finite number at 0 and at 1.
  double s = f(0) + f(1);
  for (int i = 1; i < steps; ++i) s += (i % 2 ? 4 : 2) * f(i * h);
  return s * h / 3;
}

// The integrals of the answer row against quadrature of the integrands the
// statement prints (P4 = 1, a = 2), every first and second term; P2 = 7
// diverges and stays out.
TEST_F(ExamProblemsTest, IntegralsAgreeWithQuadrature) {
  const double pi = std::numbers::pi;
  // At x = 0 the product would be 0 times minus infinity, a NaN that would spoil the whole sum, so
  // the limit 0 is returned instead.
  const auto xlnx = [](double x) { return x > 0 ? x * std::log(x) : 0.0; };
  // Indexed by P1 - 1, so the order has to follow the numbering of the first terms.
  const std::function<double(double)> first[] = {
      [](double x) { return (x + 1) * std::exp(x - 1); },
      // Real on the whole interval: the root vanishes only at x = 1/2.
      [=](double x) { return 4 * std::sin(2 * pi * x) * std::sqrt(1 + std::cos(2 * pi * x)); },
      [=](double x) { return 2 * std::cos(pi * x) * std::sin(pi * std::sin(pi * x)); },
      [=](double x) { return 2 * pi * (1 + std::pow(std::tan(pi * x / 4), 2)); },
      [=](double x) { return 3 * std::sin(pi * x) * std::sin(pi * std::cos(pi * x)); },
      [=](double x) { return 2 * x * pi * std::sin(pi * x * x); },
      [=](double x) { return x > 0 ? -9 * x * x * std::log(x * x) : 0.0; },
      [](double x) { return 4 * x * std::log(x + 1); },
  };
  // Indexed by P2 - 1. The fourth entry, for example, integrates to 8 * (-1/4) = -2, the integer
  // expected in the second column.
  const std::function<double(double)> second[] = {
      [=](double x) { return 2 * pi * x * std::sin(pi * x); },
      [=](double x) { return 2 * pi * pi * x * std::cos(pi * x); },
      [](double x) { return 2 * x * std::exp(x); },
      [=](double x) { return 8 * xlnx(x); },
      [=](double x) { return 8 * std::sqrt(1 - x * x) / pi; },
      [](double x) { return 15 * std::sqrt(x) * (1 - 2 * x); },
  };
  // Accepts signed integers only, so a row with $\infty$ in either column would stop the test at
  // the assertion.
  const std::regex row(R"(^3 &(-?\d+)&(-?\d+)&)");
  for (int p1 = 1; p1 <= 8; ++p1) {
    for (int p2 = 1; p2 <= 6; ++p2) {
      SCOPED_TRACE(testing::Message() << "P1=" << p1 << " P2=" << p2);
      Fresh();
      // P5 = 1 is what gives a = 2, and P4 = 1 leaves the first term unscaled.
      SetParams(p1, p2, 1, 1, 1, 1, 7);
      Analysis35Variant();
      std::smatch m;
      ASSERT_TRUE(std::regex_search(Ans(), m, row)) << Ans();
      EXPECT_NEAR(std::stod(m[1].str()), IntegralOverUnit(first[p1 - 1]), 1e-6);
      // The looser bound leaves room for the square roots among the second terms: their slope is
      // unbounded at an end of the interval, where Simpson's rule converges more slowly.
      EXPECT_NEAR(std::stod(m[2].str()), IntegralOverUnit(second[p2 - 1]), 1e-4);
    }
  }
}

// Item 1 as the student reads it: the integrand read back from the statement
// for every first term (P4 = 2, second term a x e^x with a = 3) must be real
// on the whole of [0, 1], and its integral by Simpson's rule must be the
// printed sum.
TEST_F(ExamProblemsTest, PrintedIntegrandIsRealAndIntegratesToTheSum) {
  // The statement holds the integrand twice: in a measured one-line box and again as a two-line
  // array for narrow pages. \displaystyle and the closing "dx$}" occur only around the boxed copy,
  // so these marks cut out the one-line form.
  const std::string open = "\\displaystyle\\int_0^1 \\left(", close = "\\right) dx$}";
  for (int p1 = 1; p1 <= 8; ++p1) {
    SCOPED_TRACE(testing::Message() << "P1=" << p1);
    Fresh();
    SetParams(p1, 3, 1, 2, 2, 1, 7);
    Analysis35Variant();
    const std::size_t from = Main().find(open) + open.size();
    const std::string integrand = Main().substr(from, Main().find(close, from) - from);
    const int steps = 2000;
    double sum = 0, worstImag = 0;
    for (int i = 0; i <= steps; ++i) {
      // x ln x terms are 0 at x = 0 in the limit; the grid starts just inside.
      const double x = i == 0 ? 1e-12 : double(i) / steps;
      const std::complex<double> f = PrintedValue(integrand, x);
      // In complex arithmetic the root of a negative number comes out imaginary instead of NaN, so
      // an integrand that leaves the reals shows up here.
      worstImag = std::max(worstImag, std::abs(f.imag()));
      sum += (i == 0 || i == steps ? 1 : i % 2 ? 4 : 2) * f.real();
    }
    EXPECT_LT(worstImag, 1e-9) << integrand;
    std::smatch m;
    const std::string ans = Ans();
    ASSERT_TRUE(std::regex_search(ans, m, std::regex(R"(^3 &-?\d+&-?\d+&(-?\d+)&)")));
    // Dividing by 3 * steps is Simpson's factor h/3 with h = 1/steps.
    EXPECT_NEAR(sum / (3 * steps), std::stod(m[1].str()), 1e-5) << integrand;
  }
}

// The set item: |X| in the "Card" column, the ticket form of the set
// problem inside the item only, and its first parameter kept within 1..4.
TEST_F(ExamProblemsTest, SetItemRestoresTicketMode) {
  // Values above 4 are not reduced by a remainder: 6 and 8 both become 1, while 3 stays.
  struct Case {
    int p1;
    bool ticketBefore;
    int p1After;
  } const cases[] = {{6, false, 1}, {3, false, 3}, {8, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "P1=" << c.p1 << " TicketMode " << c.ticketBefore);
    Fresh();
    TicketMode = c.ticketBefore;
    SetParams(c.p1, 3, 2, 4, 1, 3, 11);
    Analysis35Variant();
    // The mode must return to its earlier value, not merely be switched off; the row that starts
    // with it on tells the two apart.
    EXPECT_EQ(TicketMode, c.ticketBefore);
    // The folded value stays in the global parameter after the call.
    EXPECT_EQ(VariantParam1, c.p1After);
    // Cuts off the integral, whose display formula closes just before the second item.
    const std::string item = Main().substr(Main().find("$$\\\\ 2."));
    if (c.p1After == 1) {
      EXPECT_TEXT_EQ(
          "$$\\\\ 2. Универсальное множество состоит из 26 строчных букв латинского алфавита. "
          "Вычислить мощность множества $X$.\\\\\n"
          " $A=\\{\n"
          "a,b,c,d,e\\}$,\\\\\n"
          " $B=\\{\n"
          "a,c,d,f,k,x\\}$,\n"
          " $C=\\{\n"
          "a,b,e,i,l,m\\}$,\\\\\n"
          "$X=(A\\cup B)\\cap C$.",
          item);
      // A united with B is {a,b,c,d,e,f,k,x}; of C's letters it holds a, b and e, so the key is 3.
      EXPECT_EQ(Ans().substr(Ans().find("&&&&")), "&&&&&3&");
    }
    EXPECT_EQ(Ans().find("$Y$"), std::string::npos);
  }
}

}  // namespace
