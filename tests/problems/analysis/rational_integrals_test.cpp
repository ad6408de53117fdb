/*
 * Checks the answers for integrals of rational functions whose denominators split into linear
 * factors. A sweep over parameter sets turns items and answers into plain functions and compares
 * the derivative of the antiderivative with the integrand at fixed points. The pinned tests
 * compare printed statements and answer cells, where a coefficient of 1, a zero term or a sign
 * could be written wrongly although the numbers are right.
 */
#include <cmath>

#include "problems/analysis/rational_integrals.h"
#include "shell/state.h"
#include "tests/problems/analysis/integral_test_support.h"

namespace {

double Integrand(const RationalItem& it, double x) {
  const double e = it.e, d = it.d, c = it.c, p = it.p, q = it.q;
  switch (it.kind) {
    case 1: return (x * x + p * x + e) / ((x - e) * (x - d) * (x - c));
    case 2: return (x * x * x + e * x + q) / ((x - e) * (x - d) * (x - c));
    case 3: return (x * x * x + c * x * x + q) / ((x - e) * (x - d) * (x - c));
    case 4: return (x * x + p * x + q) / ((x * x - e * e) * (x - d));
    case 5: return (x * x * x - e * e * x + q) / ((x * x - e * e) * (x - d));
    case 6: return (x * x * x + e * x * x + q) / ((x * x - e * e) * (x - d));
    case 7: return (x * x + p * x + e) / ((x - e) * (x - d) * x * x);
    case 8: return (x * x * x + p * x + e) / ((x - e) * (x - d) * x * x);
    case 9: return (x * x * x * x + p * x + q) / (x * (x - e) * (x + d));
    default: return (x * x * x * x + p * x * x + q) / (x * (x - e) * (x + d));
  }
}

// A reciprocal of 0 means there is no such term. In kinds 7 and 8 the coefficient of 1/x^2 is
// e/((-e)(-d)) = 1/d, which integrates to -1/(d x).
double Antiderivative(const RationalAnswer& a, double x) {
  double f = a.linear * x + a.half_square * x * x / 2;
  if (a.reciprocal != 0) f -= 1 / (a.reciprocal * x);
  // The shift is added, so ln(x-5) has shift -5. The absolute value lets the same formula be
  // checked on both sides of a root, since ln|x| has derivative 1/x there too.
  for (const LogTerm& t : a.logs) f += double(t.num) / t.den * std::log(std::fabs(x + t.shift));
  return f;
}

class RationalIntegralsTest : public IntegralTest {};

// Every parameter set and every item: the written antiderivative's
// derivative is the stated integrand, away from the (integer) roots.
TEST_F(RationalIntegralsTest, AntiderivativesDifferentiateToTheIntegrands) {
  for (int p1 = 1; p1 <= 7; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5) {
            SetVariantParams({p1, p2, p3, p4, p5});
            for (const RationalItem& it : RationalItems(10)) {
              const RationalAnswer a = RationalAnswerOf(it);
              // None of these is an integer, so no sample falls on a root; the points lie on both
              // sides of zero and, with 30.2 and -30.7, far out.
              for (double x : {0.37, -1.43, 2.61, 30.2, -30.7}) {
                const double mismatch = DerivativeMismatch(
                    [&](double t) { return Antiderivative(a, t); },
                    [&](double t) { return Integrand(it, t); }, x);
                ASSERT_LT(mismatch, 1e-6) << "P " << p1 << p2 << p3 << p4 << p5 << " kind "
                                          << it.kind << " e " << it.e << " x " << x;
              }
            }
          }
}

TEST_F(RationalIntegralsTest, HeadAndLevelOneVariant) {
  const Written head = Head(15, 1);
  EXPECT_EQ(175, VariantBoxWidth);
  // Position 0 means the statement opens with this phrase; more text may follow it.
  EXPECT_EQ(0u, head.main.find("Найти неопределенный интеграл"));
  EXPECT_EQ("\\tabcolsep=2pt ", head.ans);

  // Kind 4, e = 5, d = 2, p = 5, q = 7: the last coefficient is -1.
  const Written v = Variant(15, {3, 3, 4, 1, 1});
  EXPECT_TEXT_EQ(
      " \\ $\\displaystyle{\\int\\frac{x^2+5x+7}{(x^2-25)(x-2)}dx\n}$\\vskip2mm\\vskip2mm", v.main);
  // The coefficients are the numerator at a root over the product of the other factors: at 5,
  // 57/30 = 19/10; at -5, 7/70 = 1/10; at 2, 21/(-21) = -1, printed as a bare minus.
  EXPECT_TEXT_EQ(
      "\\vskip2mm 1. \\par\\nobreak\n\\begin{tabular}{|l|l|l|l|}\\hline \n"
      "1&\\rule{0pt}{14pt}$19/10\n\\ln(x-5)\n+1/10\n\\ln(x+5)\n-\\ln(x-2)\n"
      " $\\\\\\hline\\end{tabular}\\par",
      v.ans);
}

// Coefficients of magnitude 1 and a vanishing term, at the head of a formula
// and after an earlier term.
TEST_F(RationalIntegralsTest, UnitAndVanishingCoefficients) {
  // The first cell belongs to x^2+12x+5 over the roots 5, 14 and 15: 90/90 = 1, 369/(-9) = -41 and
  // 410/10 = 41. In the third the numerator x^2+5x+6 is zero at -3, so ln(x+3) has no coefficient
  // to print.
  struct Case {
    const char* what;
    Params p;
    int level, item;
    const char* cell;
  } cases[] = {
      {"kind 1 leads with +1", {1, 1, 1, 4, 3}, 10, 10,
       "\\rule{0pt}{14pt}$\\ln(x-5)\n-41\\ln(x-14)\n+41\\ln(x-15)\n $"},
      {"kind 4 leads with -1", {4, 4, 4, 4, 1}, 10, 10,
       "\\rule{0pt}{14pt}$-\\ln(x-2)\n-2/17\n\\ln(x+2)\n+36/17\n\\ln(x-15)\n $"},
      {"kind 4 drops its ln(x+e) term", {2, 2, 1, 1, 1}, 2, 2,
       "\\rule{0pt}{14pt}$-5\\ln(x-3)\n+6\\ln(x-4)\n $"},
      {"+1 after a term keeps its plus", {1, 1, 4, 1, 4}, 1, 1,
       "\\rule{0pt}{14pt}$x-51/4\n\\ln(x-5)\n+\\ln(x-2)\n+111/4\n\\ln(x-9)\n $"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Called for the level it sets before Variant builds the answer; the heading it returns is not
    // needed.
    Head(15, c.level);
    EXPECT_TEXT_EQ(c.cell, AnswerCell(Variant(15, c.p).ans, c.item));
  }
}

// Kinds 9 and 10 state the cubic x(x-e)(x+d) that their answers integrate.
TEST_F(RationalIntegralsTest, KindsNineAndTenStateTheCubic) {
  Head(15, 1);
  EXPECT_TEXT_EQ(" \\ $\\displaystyle{\\int\\frac{x^4+3x+10}{x^3\n+2\nx^2-8x}dx\n}$\\vskip2mm\\vskip2mm",
                 Variant(15, {8, 1, 1, 3, 1}).main);
  // Ans() takes no arguments and reads the answer left by the Variant call above, so the order
  // matters. With x(x-2)(x+4) the coefficients are 32/12 = 8/3 at 2, 254/24 = 127/12 at -4 and
  // 10/(-8) = -5/4 at 0; the division leaves x-2, hence -2x+x^2/2.
  EXPECT_TEXT_EQ("\\rule{0pt}{14pt}$-2x+x^2/2+8/3\n\\ln(x-2)\n+127/12\n\\ln(x+4)\n-5/4\n\\ln(x) $",
                 AnswerCell(Ans(), 1));
}

}  // namespace
