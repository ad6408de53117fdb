/*
 * Checks the answers for integrals over the quadratic x^2/4 + x + c in two ways. A sweep over
 * parameter sets rebuilds the integrand and the written antiderivative as plain functions and
 * compares the derivative of one with the other. Pinned cases then compare printed cells and one
 * statement as text, where signs and dropped terms show.
 */
#include <cmath>

#include "problems/analysis/quadratic_factor_integrals.h"
#include "shell/state.h"
#include "tests/problems/analysis/integral_test_support.h"

namespace {

double Integrand(const QuadraticItem& it, double x) {
  const double m = it.m, t = it.t, c = it.c, quad = x * x / 4 + x + c;
  switch (it.kind) {
    case 1: return (x * x + m * x + 2 * m - 4) / quad;
    case 2: return (x * x * x + m * x + 2 * m + 8) / quad;
    case 3: return (x * x * x + m * x * x + 4 * m * (t * t - 1) + 8) / quad;
    case 4: return (x * x * x + m * x * x + c) / (x * quad);
    case 5: return (x * x * x + m * x + 2 * m + 8) / (x * quad);
    case 6: return (x * x + m * x + 4 * c) / (x * quad);
    case 7: return (x * x + m * x + 2 * m - 4) / (quad * quad);
    default: return (x * x - m * x - 2 * m) / ((x * x + 4 * x + 4 * c) * (x + 2));
  }
}

double Value(const Coef& k) { return double(k.num) / k.den; }

// The logarithms are taken even when their coefficient is zero, and 0 times NaN is still NaN, so x
// must stay positive. The arctangent fits x^2+4x+4c = (x+2)^2+4(c-1) when c = t^2+1: t = 1 gives
// x^2+4x+8.
double Antiderivative(const QuadraticItem& it, const QuadraticAnswer& a, double x) {
  const double quad4 = x * x + 4 * x + 4 * it.c;
  double f = Value(a.square) * x * x + Value(a.linear) * x + Value(a.ln_x) * std::log(x) +
             Value(a.ln_quad) * std::log(quad4) + Value(a.arctg) * std::atan((x + 2) / (2 * it.t)) +
             Value(a.ln_shift) * std::log(x + 2);
  // Integrating kind 7 over the squared quadratic leaves -8x plus a constant over quad4, whatever
  // m and t are; only the constant varies.
  if (a.has_rational) f += (-8 * x + Value(a.rational)) / quad4;
  return f;
}

class QuadraticFactorIntegralsTest : public IntegralTest {};

TEST_F(QuadraticFactorIntegralsTest, AntiderivativesDifferentiateToTheIntegrands) {
  for (int p1 = 1; p1 <= 7; ++p1)
    for (int p3 = 1; p3 <= 4; ++p3)
      for (int p5 = 1; p5 <= 4; ++p5) {
        SetVariantParams({p1, 1, p3, 1, p5});
        for (const QuadraticItem& it : QuadraticItems(10)) {
          const QuadraticAnswer a = QuadraticAnswerOf(it);
          for (double x : {0.3, 0.9, 1.7, 3.2}) {
            const double mismatch = DerivativeMismatch(
                [&](double s) { return Antiderivative(it, a, s); },
                [&](double s) { return Integrand(it, s); }, x);
            ASSERT_LT(mismatch, 1e-6) << "P " << p1 << p3 << p5 << " kind " << it.kind << " m "
                                      << it.m << " t " << it.t << " x " << x;
          }
        }
      }
}

TEST_F(QuadraticFactorIntegralsTest, PinnedTexts) {
  // In the first case the logarithm's coefficient 2(m-4) is zero. In the second, with u = x+2, the
  // numerator is (u^2+4)-7u, so the quadratic cancels and leaves ln(x+2) and an arctangent.
  struct Case {
    const char* what;
    Params p;
    int level, item;
    const char* cell;
  } cases[] = {
      {"kind 1, m = 4: no logarithm", {7, 1, 1, 1, 1}, 2, 2,
       "\\rule{0pt}{14pt}$ \n4x-16\\arctan\\frac{x+2}{4}\n $"},
      {"kind 8, t = 1: no leading coefficient, no middle term", {7, 1, 1, 1, 1}, 1, 1,
       "\\rule{0pt}{14pt}$ \n\\ln(x+2)-7/2\n\\arctan\\frac{x+2}{2}\n $"},
      {"kind 6: a unit arctangent keeps its plus", {5, 1, 2, 1, 3}, 1, 1,
       "\\rule{0pt}{14pt}$ \n4\\ln(x)+\\arctan\\frac{x+2}{4}\n $"},
      {"kind 5: a unit arctangent keeps its plus", {4, 1, 1, 1, 3}, 1, 1,
       "\\rule{0pt}{14pt}$ \n4x+9\\ln(x)-25/2\n\\ln(x^2+4x+8)\n+\\arctan\\frac{x+2}{2}\n $"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level = static_cast<byte>(c.level);
    EXPECT_TEXT_EQ(c.cell, AnswerCell(Variant(27, c.p).ans, c.item));
  }
  // Set again here so that the statement below does not depend on the level of the last case.
  Level = 1;
  EXPECT_TEXT_EQ(" \\ $\\displaystyle{\\int\\frac{x^2-3x-6}{(x^2+4x+8)(x+2)}dx\n}$\\vskip2mm",
                 Variant(27, {7, 1, 1, 1, 1}).main);
}

}  // namespace
