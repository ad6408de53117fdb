/*
 * Checks problem 4, limits that come out as powers of e, by exact text for chosen parameters and
 * by value over a sweep of parameter sets. Head runs before the Variant calls because its level
 * decides whether they write one limit or two. For the sweep, SequenceLog and FunctionLog restate
 * the templates in arithmetic, and Exponent brings a printed answer cell to the same logarithmic
 * scale.
 */
#include <cmath>
#include <numbers>

#include "tests/problems/analysis/analysis_test_support.h"

class SecondRemarkableLimitTest : public AnalysisTest {};

TEST_F(SecondRemarkableLimitTest, LevelTwoHeadAndVariant) {
  const Written head = Head(4, 2);
  EXPECT_TEXT_EQ(" Вычислить пределы.\n" + CiteC(77), head.main);
  EXPECT_TEXT_EQ("\\begin{tabular}{|l|l|l|l|l|}\\hline \n   & lim & lim \\\\\\hline\n", head.ans);

  // With all parameters 1, h in SequenceLog is 1/2 + 1 = 1 in whole numbers, so the sequence tends
  // to e^(1*2); in FunctionLog a = 2, which gives e^2 as well.
  const Written ones = Variant(4, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "\\parbox[t][\\atleast{20mm}]{\\linewidth}{1.  $\\displaystyle \n"
      "\\lim_{n\\to\\infty}\\left(1+\\frac{1}{n+1}\\right)\n"
      "^{2(n+1)}\n"
      "$\\par 2.  $\\displaystyle \n"
      "\\lim_{x\\to 0}\\left(1+\\sin(2x)\\right)^{1/x}\n"
      "$}",
      ones.main);
  // The function's cell opens with a line end, the sequence's does not.
  EXPECT_EQ("1&$e^{2}$ &$e^{\n2}$ ", ones.ans);
}

TEST_F(SecondRemarkableLimitTest, LevelOneHasOneUnnumberedLimit) {
  const Written head = Head(4, 1);
  EXPECT_TEXT_EQ(" Вычислить предел последовательности.\n" + CiteC(77), head.main);
  EXPECT_TEXT_EQ("\\begin{tabular}{|l|l|l|l|l|}\\hline \n   & lim  \\\\\\hline\n", head.ans);

  // B = D makes the exponent 0: the cell is the literal 1.
  const Written unit = Variant(4, {4, 1, 1, 2, 4}, 3);
  // Template 4 has a = 2, B = 2 + 3 = 5 and D = P5 + 1 = 5, so only the constants 2 and 1 differ,
  // too little for the power n/5 to move the limit off 1. The last argument of Variant is the
  // number that opens the answer row.
  EXPECT_TEXT_EQ(
      "\\parbox[t][\\atleast{20mm}]{\\linewidth}{ $\\displaystyle \n"
      "\\lim_{n\\to\\infty}\\left(\\frac{2n^2+5n+2}\n"
      "{2n^2+5n+1}\\right)\n"
      "^{n/5}\n"
      "$}",
      unit.main);
  EXPECT_EQ("3 & 1 ", unit.ans);
}

namespace {

using Real = long double;

/// The logarithm of the stated sequence of template kind at n.
Real SequenceLog(const Params& p, int kind, Real n) {
  // Whole-number division: P2 = 6 and P2 = 7 both give h = 4, and P2 = 1 gives h = 1.
  const Real h = p.p2 / 2 + 1;
  const Real p3 = p.p3, p4 = p.p4, p5 = p.p5, p6 = p.p6, p7 = p.p7;
  switch (kind) {
    case 1:
      return (p3 + 1) * (n + p5) * std::log1p(h / (n + p4));
    case 2:
    case 3: {
      const Real b = h == 1 ? 6 : h, a = h * b, c = p4;
      const Real rise = kind == 2 ? a / n : std::sin(a / n);
      // cos(c/n) is written as 1 - 2 sin^2(c/(2n)) so that log1p gets the small part alone and no
      // digits are lost next to 1. The limit is a/b = h.
      return n / b * std::log1p(-2 * std::pow(std::sin(c / (2 * n)), 2) + rise);
    }
    case 4: {
      const Real a = h + 1, b = a + 3, c = p4, d = p5 + 1, e = p3;
      return n / b * std::log((a * n * n + b * n + c) / (a * n * n + d * n + e));
    }
    case 5: {
      const Real a = h + 1, b = a + 2, c = p4, d = p5 + 1, e = p3 + p6;
      return n * n / b * std::log((a * n * n * n + b * n + c) / (a * n * n * n + d * n + e));
    }
    case 6: {
      // c - e = p4*a*b, so the quotient is about 1 + p4*b/n^3 and the power n^3/b leaves p4 as the
      // limit.
      const Real a = h + 1, b = a + p5, e = p3, c = p4 * a * b + e;
      return n * n * n / b * std::log((a * n * n * n + b * n + c) / (a * n * n * n + b * n + e));
    }
    case 7: {
      const Real a = h + 1, b = a + p5, e = 1, c = p4 * a * b;
      return n * n / b *
             std::log((a * n * n * n + b * n * n + c * n) / (a * n * n * n + b * n * n + e));
    }
    case 8:
      return (p3 + 1) * (n + p5) * std::log1p((h + 2) * n / (n * n + p4));
    case 9:
      return -(p3 + 1) * n * std::log1p(((h + 2) * n * n + p4) / (n * n * n));
    default:
      return n / (p5 + 1) * std::log(std::exp(p7 / n) + (p4 + 1) * std::asin(p6 / n));
  }
}

/// The logarithm of the stated function of template kind near its point.
Real FunctionLog(const Params& p, int kind) {
  const Real a = p.p3 + 1, b = p.p2 / 2 + 2, c = p.p4 + 1;
  // At this x the leftover error, of order x, is far below the 2e-3 tolerance, so one evaluation
  // stands for the limit.
  const Real x = 1e-7L, pi = std::numbers::pi_v<Real>;
  switch (kind) {
    case 1:
      return std::log1p(std::sin(a * x)) / x;
    case 2:
      return std::log(a * x + std::sin(x) / x) / (c * x + b * x * x);
    case 3:
      return std::log1p(std::sin(a * x) + b * x * x) / x;
    case 4:
      return std::log1p(std::sin(a * x) - b * x) / x;
    case 5:
      return std::log1p(b * x + std::tan(a * x)) / x;
    case 6:
      return std::log1p(b * x + std::asin(a * x)) / x;
    case 7:
      return std::log1p(a * std::cos(pi / 2 - x)) / x;
    case 8:
      return b * std::log1p(a * std::sin(pi - x)) / x;
    case 9:
      return c * std::log(std::cos(a * x) / std::cos(x) + b * x) / x;
    default:
      // sin(pi + x) is -x to first order, so the limit is a(c - 1) = a*p4.
      return a * std::log1p(std::sin(pi + x) + c * x) / x;
  }
}

/// The exponent of a cell: e^{p/q} gives p/q, the literal 1 gives 0.
double Exponent(const std::string& cell) {
  // Exponents reach 48 (template 8 with h = 6 and p3 = 5 gives 6*8), and e^48 could not be held to
  // a fixed tolerance, so both sides are compared as logarithms.
  return cell.find("e^{") == std::string::npos ? std::log(CellValue(cell)) : CellValue(cell);
}

}  // namespace

TEST_F(SecondRemarkableLimitTest, EveryAnswerIsTheLimitOfItsExpression) {
  Head(4, 10);
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 = 1; p2 <= 10; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5)
            for (int p67 : {1, 3, 5}) {
              const Params p{p1, p2, p3, p4, p5, p67, 6 - p67};
              const std::vector<std::string> cells = Cells(Variant(4, p).ans);
              ASSERT_EQ(cells.size(), 2u);
              const auto trace = ::testing::Message()
                                 << "P=" << p1 << ',' << p2 << ',' << p3 << p4 << p5 << p67;
              // Extrapolated from n and 2n: the 1/n term of the error cancels.
              const Real limit = 2 * SequenceLog(p, p1, 2e4L) - SequenceLog(p, p1, 1e4L);
              // The extrapolation matters: template 1 with h = 6, p3 = 5, p4 = 5, p5 = 1 is still
              // about 0.0126 below its limit at n = 20000, over six times the tolerance.
              EXPECT_NEAR(Exponent(cells[0]), double(limit), 2e-3) << trace;
              EXPECT_NEAR(Exponent(cells[1]), double(FunctionLog(p, p2)), 2e-3) << trace;
            }
}

// Template 3 written whole, and every template of either limit closes each
// bracket it opens (template 3 once left the sine's open).
TEST_F(SecondRemarkableLimitTest, EveryTemplateClosesItsBrackets) {
  Head(4, 1);
  // P2 = 6 gives h = 4, so b = 4 and a = 4*4 = 16. P2 counts here although level 1 writes no
  // function.
  EXPECT_TEXT_EQ(
      "\\parbox[t][\\atleast{20mm}]{\\linewidth}{ $\\displaystyle \n"
      "\\lim_{n\\to\\infty}\\left(\\cos(2/n)+\\sin(16/n)\\right)^{n/4}\n"
      "$}",
      Variant(4, {3, 6, 1, 2, 1, 1, 1}).main);
  Head(4, 2);
  for (int p1 = 1; p1 <= 10; ++p1) {
    for (int p2 = 1; p2 <= 10; ++p2) {
      SCOPED_TRACE(::testing::Message() << "P1=" << p1 << " P2=" << p2);
      const std::string main = Variant(4, {p1, p2, 2, 3, 4, 2, 3}).main;
      int round = 0, brace = 0;
      for (char ch : main) {
        round += ch == '(' ? 1 : ch == ')' ? -1 : 0;
        brace += ch == '{' ? 1 : ch == '}' ? -1 : 0;
        // Tested at every character, since a bracket closed before it is opened would still let
        // the total end at 0.
        ASSERT_GE(round, 0) << main;
        ASSERT_GE(brace, 0) << main;
      }
      EXPECT_EQ(round, 0) << main;
      EXPECT_EQ(brace, 0) << main;
    }
  }
}
