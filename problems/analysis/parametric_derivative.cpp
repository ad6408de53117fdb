// Derivative of a parametric function ("Анализ" tab, problem 7): dy/dx at t = 1.
#include "problems/analysis/parametric_derivative.h"

#include <cmath>
#include <numbers>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Curves per variant; the head sets it to one.
int ParamItemCount = 0;

constexpr double kPi = std::numbers::pi;

/// A family member's value and derivative at t.
struct Term {
  // Both parts are kept because the quotient and product rules for x need the value as well as the
  // derivative.
  double value;
  double slope;
};

// The kinds must stay in step with WriteParamFirstTerm, which prints the function differentiated
// here. Kinds 4, 6 and 8 need t to be nonzero, and the logarithms and the root in kind 8 need
// positive arguments; ParamSlope passes t = 1.
Term EvalParamFirstTerm(int kind, double kk, double t) {
  switch (kind) {
    case 1:
      return {kk * t, kk};
    case 2:
      return {PowerReal(t, kk), kk * PowerReal(t, kk - 1)};
    case 3:
      return {PowerReal(kk, t), PowerReal(kk, t) * std::log(kk)};
    case 4:
      // ln(kk t) is ln kk + ln t, so kk affects the value but not the slope.
      return {std::log(kk * t), 1 / t};
    case 5: {
      const double root = std::sqrt(kk * t * t + 1);
      return {root, kk * t / root};
    }
    case 6:
      return {kk / t, -kk / (t * t)};
    case 7:
      return {t / (t + kk), kk / ((t + kk) * (t + kk))};
    case 8: {
      const double value = 1 / std::sqrt(kk * t);
      // The derivative of (kk t)^(-1/2) is the value itself times -1/(2t), which reuses the root:
      // kk = 4, t = 1 gives 0.5 and -0.25.
      return {value, -0.5 * value / t};
    }
    case 9:
      return {std::sin(kk * t), kk * std::cos(kk * t)};
    default:
      return {std::cos(kk * t), -kk * std::sin(kk * t)};
  }
}

// Paired by kind with WriteParamSecondTerm. Here m divides t in the exponential, square and
// hyperbolic kinds but multiplies it in the root, sine and cosine, so the chain rule factor is 1/m
// or m accordingly.
Term EvalParamSecondTerm(int kind, double m, double t) {
  switch (kind) {
    case 1:
      return {std::exp(t / m), std::exp(t / m) / m};
    case 2:
      return {std::sqrt(m * t), 0.5 * std::sqrt(m / t)};
    case 3:
      return {t * t / m, 2 * t / m};
    case 4:
      return {std::sin(m * t), m * std::cos(m * t)};
    case 5:
      return {std::cos(m * t), -m * std::sin(m * t)};
    case 6:
      return {std::sinh(t / m), std::cosh(t / m) / m};
    default:
      return {std::cosh(t / m), std::sinh(t / m) / m};
  }
}

// Returns only a slope because this family is used for y alone, never inside x. Kinds 4 and above
// ignore q.
double ParamThirdTermSlope(int kind, double q, double t) {
  switch (kind) {
    case 1:
      return 0.5 * q / std::sqrt(q * t + 1);
    case 2:
      return 2 * q * (q * t + 1);
    case 3:
      // Chain rule on (t sin t + q)^2: twice the base times the product rule result for t sin t.
      return 2 * (t * std::sin(t) + q) * (t * std::cos(t) + std::sin(t));
    case 4: {
      const double cos = std::cos(kPi * t / 4);
      return (kPi / 4) / (cos * cos);
    }
    case 5: {
      const double sin = std::sin(kPi * t / 4);
      return -(kPi / 4) / (sin * sin);
    }
    case 6:
      return 0.5 / ((t / 2) * (t / 2) + 1);
    case 7:
      // This is the derivative of arcsin(t/2) with the factor 1/2 taken under the root; it needs
      // |t| < 2.
      return 1 / std::sqrt(4 - t * t);
    default:
      return -1 / std::sqrt(4 - t * t);
  }
}

// The first and second families leave the line open; the third ends it
// after its kinds 1 to 3 only.
void WriteParamFirstTerm(int kind, int kk) {
  switch (kind) {
    case 1:
      TexTextNum("", "t", kk);
      break;
    case 2:
      TexTextNum("t^{", "}", kk);
      break;
    case 3:
      TexTextNum("", "^t", kk);
      break;
    case 4:
      TexTextNum("\\ln(", "t)", kk);
      break;
    case 5:
      TexTextNum("\\sqrt{", "t^2+1}", kk);
      break;
    case 6:
      TexTextNum("", "/t", kk);
      break;
    case 7:
      TexTextNum("t/(t+", ")", kk);
      break;
    case 8:
      TexTextNum("1/\\sqrt{", "t}", kk);
      break;
    case 9:
      TexTextNum("\\sin(", "t)", kk);
      break;
    default:
      TexTextNum("\\cos(", "t)", kk);
      break;
  }
}

void WriteParamSecondTerm(int kind, int m) {
  switch (kind) {
    case 1:
      TexTextNum("e^{t/", "}", m);
      break;
    case 2:
      TexTextNum("\\sqrt{", "t}", m);
      break;
    case 3:
      TexTextNum("t^2/", "", m);
      break;
    case 4:
      TexTextNum("\\sin(", "t)", m);
      break;
    case 5:
      TexTextNum("\\cos(", "t)", m);
      break;
    case 6:
      TexTextNum("\\mbox{sh}(t/", ")", m);
      break;
    default:
      TexTextNum("\\mbox{ch}(t/", ")", m);
      break;
  }
}

// The printed forms must match ParamThirdTermSlope kind by kind, since the answer is computed
// there and not from this text.
void WriteParamThirdTerm(int kind, int q) {
  switch (kind) {
    case 1:
      TexTextNumLn("\\sqrt{1+", "t}", q);
      break;
    case 2:
      TexTextNumLn("(", "t+1)^2", q);
      break;
    case 3:
      TexTextNumLn("(t\\sin(t)+", ")^2", q);
      break;
    case 4:
      TexWrite("\\mbox{tg}(\\pi t/4)");
      break;
    case 5:
      TexWrite("\\mbox{ctg}(\\pi t/4)");
      break;
    case 6:
      TexWrite("\\mbox{arctg}(t/2)");
      break;
    case 7:
      TexWrite("\\arcsin(t/2)");
      break;
    default:
      TexWrite("\\arccos(t/2)");
      break;
  }
}

}  // namespace

ParamCoefs ParamCoefsFromParams() {
  // P2 / 2 is integer division, so P2 = 2 and P2 = 3 both give 5.
  return {VariantParam4 + 1, VariantParam3 + 1, VariantParam2 / 2 + 4};
}

// Finds dy/dx as y'(t)/x'(t) without eliminating t. kind_d chooses how x is assembled from the
// first two families, and p5 chooses the family that y comes from; Analysis07Variant repeats both
// choices when printing, so they must change together.
double ParamSlope(int kind_a, int kind_b, int kind_c, int kind_d, int p5, const ParamCoefs& c) {
  const double t = 1.0;
  const Term a = EvalParamFirstTerm(kind_a, c.kk, t);
  const Term b = EvalParamSecondTerm(kind_b, c.m, t);
  double x_slope = 0;
  switch (kind_d) {
    case 1: {
      // Quotient rule for (1 + A)/(B + kk + m). For A = 2t, B = t^2/3, kk = 2, m = 3: den = 16/3
      // and x' = 78/256, about 0.305; if y is also A, the answer is 2/0.305, about 6.56.
      const double den = b.value + c.kk + c.m;
      x_slope = (a.slope * den - b.slope * (a.value + 1)) / (den * den);
      break;
    }
    case 2:
      // Chain rule for sqrt((1 + A)^2 + 1); the factor 2 of the square cancels the 1/2 of the
      // root. A = 2t gives 6/sqrt(10), about 1.90.
      x_slope = a.slope * (a.value + 1) / std::sqrt((a.value + 1) * (a.value + 1) + 1);
      break;
    default:
      // Product rule for e^t (B + 1), where e^t is its own derivative and factors out. B = t^2/3
      // gives 2e, about 5.44.
      x_slope = std::exp(t) * (b.value + b.slope + 1);
      break;
  }
  double y_slope = 0;
  if (p5 <= 5) {
    y_slope = ParamThirdTermSlope(kind_c, c.q, t);
  } else if (p5 <= 10) {
    y_slope = a.slope;
  } else {
    y_slope = b.slope;
  }
  return y_slope / x_slope;
}

void Analysis07Head() {
  // Set before the table opens, because the column count, the header cells and the loop in
  // Analysis07Variant depend on it. The extra column holds the variant number.
  ParamItemCount = 1;
  TexWriteLnAns("$dy/dx$\\par");
  OpenAnswerTable(ParamItemCount + 1);
  VariantBoxWidth = 175;
  TexWrite(" Найти $dy/dx$ ");
  WriteSmallNote(R"( при $t=1$.\\\noindent)");
  for (int i = 1; i <= ParamItemCount; ++i) TexTextNumLnAns("&", " ", i);
  EndRowCiteTextbookC(108);
}

void Analysis07Variant() {
  const ParamCoefs c = ParamCoefsFromParams();
  int kind_a = VariantParam1, kind_b = VariantParam2, kind_c = VariantParam3,
      kind_d = VariantParam4;
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2));

  for (int i = 1; i <= ParamItemCount; ++i) {
    // Each kind moves to its successor before use and wraps at its family's size, so P1 = 3
    // selects kind 4 and P1 = 10 selects kind 1. The values carry over between passes, so a
    // further item would get the next kinds.
    kind_a = kind_a % 10 + 1;
    kind_b = kind_b % 7 + 1;
    kind_c = kind_c % 8 + 1;
    kind_d = kind_d % 3 + 1;
    const double slope = ParamSlope(kind_a, kind_b, kind_c, kind_d, VariantParam5, c);

    if (NamedAssignmentsMode) TexTextNumLn("\\vskip1pt ", ")", i);
    TexWrite(R"($\left\{\begin{array}{l}x=)");
    switch (kind_d) {
      case 1:
        TexWrite("(1+");
        WriteParamFirstTerm(kind_a, c.kk);
        TexWrite(")/(");
        WriteParamSecondTerm(kind_b, c.m);
        TexWrite("+");
        // The same sum is part of den in ParamSlope. When B is a sine or cosine it can fall to -1,
        // and a sum above 1 keeps the denominator positive.
        TexNum(c.kk + c.m);
        TexWrite(")");
        break;
      case 2:
        TexWrite("\\sqrt{(1+");
        WriteParamFirstTerm(kind_a, c.kk);
        TexWrite(")^2+1}");
        break;
      default:
        TexWrite("e^t(");
        WriteParamSecondTerm(kind_b, c.m);
        TexWrite("+1)");
        break;
    }
    TexWrite(",\\\\y=");
    // These limits repeat those in ParamSlope: P5 = 5 takes y from the third family, 6 to 10 reuse
    // the first and larger values the second.
    if (VariantParam5 <= 5) {
      WriteParamThirdTerm(kind_c, c.q);
    } else if (VariantParam5 <= 10) {
      WriteParamFirstTerm(kind_a, c.kk);
    } else {
      WriteParamSecondTerm(kind_b, c.m);
    }
    TexWriteLn(R"(\end{array}\right.$)");
    // The slope was computed before printing from the same kinds and coefficients, so this cell
    // answers the curve just written.
    TexWriteAns("&" + Str(slope, 10, 4));
  }
}
