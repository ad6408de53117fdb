/*
 * Checks limit problems of equivalent infinitesimals in two ways. Three fixed parameter sets are
 * compared with their exact statement and answer row, one each for a finite, an infinite and a
 * zero limit. Then a sweep over the parameters rebuilds each stated function from First and
 * Second, evaluates it close to zero and holds the printed answer against that value. Function
 * repeats the rules by which parameters become kinds and coefficients, so a change to those rules
 * in the problem has to be made there too.
 */
#include <cmath>

#include "tests/problems/analysis/analysis_test_support.h"

class EquivalentInfinitesimalsTest : public AnalysisTest {};

TEST_F(EquivalentInfinitesimalsTest, HeadAndVariants) {
  const Written head = Head(3, 4);
  EXPECT_TEXT_EQ(" Вычислить предел функции.\n" + CiteC(86), head.main);
  // The table opens before the statement; the reference ends the header row.
  EXPECT_TEXT_EQ("\\begin{tabular}{|l|l|l|l|l|}\\hline \n   & lim  \n \\\\\\hline \n", head.ans);

  // p3 and p4 both equal p2 here, so the second term moves on to the sine and the third to kind 8,
  // 4x+x^2. The coefficients 2, 3 and 4 give (2+3)/4.
  const Written ones = Variant(3, {1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "$\\displaystyle \\lim_{x\\to 0}\\frac{\\ln(1+2x)+\\sin(3x)}{\n"
      "4x+x^2+\\sin^2(x)}\n"
      "$ \n",
      ones.main);
  EXPECT_EQ("1&$5/4\n$ ", ones.ans);

  // The third argument comes back as the number that opens the answer row.
  const Written infinite = Variant(3, {3, 2, 5, 2, 1}, 9);
  EXPECT_TEXT_EQ(
      "$\\displaystyle \\lim_{x\\to 0}\\frac{2x^2+\\sqrt{x}}\n"
      "{3\\sin(x^2)+4\\mbox{arcsin}(x^2)}\n"
      "$ \n",
      infinite.main);
  EXPECT_EQ("9 &$\\infty$ ", infinite.ans);

  // (1-cos x) is x^2/2, so its printed coefficient is doubled.
  const Written zero = Variant(3, {4, 6, 3, 1, 3});
  EXPECT_TEXT_EQ(
      "$\\displaystyle \\lim_{x\\to 0}\\frac{10(1-\\cos(x))+6\\mbox{tg}(x^2)}\n"
      "{4\\ln(1+x^2)+\\sin(6x)}\n"
      "$ \n",
      zero.main);
  EXPECT_EQ("1& $0$ ", zero.ans);
}

namespace {

using Real = long double;

/// The first-order term of kind t with coefficient c.
Real First(int t, Real c, Real x) {
  // Near zero each kind behaves as c x, so a limit depends on the coefficients alone.
  switch (t) {
    case 1:
      return std::log1p(c * x);
    case 2:
      return std::sin(c * x);
    case 3:
      return std::tan(c * x);
    case 4:
      return std::atan(c * x);
    case 5:
      return std::asin(c * x);
    case 6:
      return c * x;
    case 7:
      return c * std::expm1(x);
    default:
      return c * x + x * x;
  }
}

/// The second-order term of kind t.
Real Second(int t, Real x) {
  // Each kind behaves as x^2 except 6, which is half of that.
  switch (t) {
    case 1:
      return std::log1p(x * x);
    case 2:
      return std::sin(x * x);
    case 3:
      return std::tan(x * x);
    case 4:
      return std::atan(x * x);
    case 5:
      return std::asin(x * x);
    case 6:
      return 1 - std::cos(x);
    case 7:
      return std::expm1(x * x);
    default:
      return x * x;
  }
}

/// The stated function of a parameter set at x.
Real Function(const Params& p, Real x) {
  const int k = p.p5 + 1, i = p.p2;
  // The three terms must differ in kind. A repeated p3 moves to the next kind, with 7 wrapping to
  // 1, and a p4 that meets either of the others becomes 8.
  const int j = p.p3 != p.p2 ? p.p3 : p.p2 % 7 + 1;
  const int m = (p.p4 == p.p2 || p.p4 == j) ? 8 : p.p4;
  const Real c1 = m == 6 ? 2 * k : k;
  const Real c2 = i == 6 ? 2 * (k + 1) : k + 1;
  const Real c3 = j == 6 ? 2 * (k + 2) : k + 2;
  switch (p.p1) {
    case 1: {
      // The conditions for an extra term compare the raw parameters, not the adjusted i, j and m.
      const Real extra = p.p2 == p.p3 || p.p3 == p.p5 ? std::pow(std::sin(x), 2) : 0;
      return (First(i, k, x) + First(j, k + 1, x)) / (First(m, k + 2, x) + extra);
    }
    case 2: {
      const Real extra = p.p2 == p.p4 || p.p3 == p.p5 ? 3 * x * x * x : 0;
      return (First(m, k + 3, x) + extra) / (First(i, k + 1, x) + First(j, k + 2, x));
    }
    case 3: {
      Real extra = 0;
      if (p.p2 == p.p4 || p.p3 == p.p4) {
        const Real tails[] = {0, x,           std::sqrt(x), std::sin(2 * x), std::cos(3 * x),
                              1, std::exp(x), std::exp(x)};
        // Indexed by p2 from 1, so slot 0 is filler. Each of these outweighs x^2 near zero, which
        // makes the limit infinite.
        extra = tails[p.p2];
      }
      return (c1 * Second(m, x) + extra) / (c2 * Second(i, x) + c3 * Second(j, x));
    }
    case 4: {
      const Real extra = p.p2 == p.p4 || p.p3 == p.p5 ? std::sin(2 * p.p5 * x) : 0;
      return (c2 * Second(i, x) + c3 * Second(j, x)) / (c1 * Second(m, x) + extra);
    }
    default:
      return std::pow(First(i, k, x) + First(j, k + 1, x), 2) / (c1 * Second(m, x));
  }
}

}  // namespace

TEST_F(EquivalentInfinitesimalsTest, EveryAnswerIsTheLimitOfItsFunction) {
  Head(3, 1);
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 7; ++p2)
      for (int p3 = 1; p3 <= 7; ++p3)
        for (int p4 = 1; p4 <= 7; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5) {
            const Params p{p1, p2, p3, p4, p5};
            const std::string ans = Variant(3, p).ans;
            // The point is positive because one tail is a square root. The long double literal
            // matters for 1 - cos x, about 5e-15 here, where plain double would keep barely two
            // digits.
            const double near = static_cast<double>(Function(p, 1e-7L));
            if (ans.find("\\infty") != std::string::npos) {
              // The slowest growth comes from the tail x: about 1e7 divided by a coefficient sum
              // of at most 15, still far above 1e3.
              EXPECT_GT(std::fabs(near), 1e3) << "P=" << p1 << p2 << p3 << p4 << p5;
            } else {
              EXPECT_NEAR(CellValue(Cells(ans).at(0)), near, 1e-3)
                  << "P=" << p1 << p2 << p3 << p4 << p5;
            }
          }
}
