// Second derivative at x = 1 ("Анализ" tab, problem 8): products of two families.
#include "problems/analysis/second_derivative.h"

#include <cmath>
#include <numbers>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Functions per variant: the level of the run, read by every variant.
int SecondDerivItemCount = 0;

constexpr double kPi = std::numbers::pi;

/// A family member's value and first two derivatives at the point.
struct Term {
  double value;
  double slope;
  double curve;
};

// Returns the value and both derivatives in closed form, with no numeric differencing. The kinds
// must match WriteSecondDerivF, which prints the same function.
Term EvalSecondDerivF(int kind, double k2, double x) {
  switch (kind) {
    case 1: {
      // Has to be positive for the root and the divisions; at x = 1 it is k2 - 1, so k2 must be
      // above 1.
      const double inner = k2 * x - 1;
      return {std::sqrt(inner), 0.5 * k2 / std::sqrt(inner),
              -(k2 * k2 / 4) / PowerReal(inner, 1.5)};
    }
    case 2: {
      const double inner = k2 * x - 1;
      return {inner * inner, 2 * k2 * inner, 2 * k2 * k2};
    }
    case 3: {
      const double angle = kPi * x / 4;
      const double f = std::sin(angle) / std::cos(angle);
      // Both derivatives are expressed through the tangent itself: tg'' is 2(pi/4)^2 f(1 + f^2).
      // At x = 1, f is 1, the slope pi/2 and the second derivative pi^2/4.
      return {f, (kPi / 4) / (std::cos(angle) * std::cos(angle)),
              (kPi * kPi / 8) * f * (f * f + 1)};
    }
    case 4: {
      const double angle = kPi * x / 4;
      const double f = std::cos(angle) / std::sin(angle);
      // Only the slope changes sign against the tangent; the second derivative has the same form
      // in f.
      return {f, -(kPi / 4) / (std::sin(angle) * std::sin(angle)),
              (kPi * kPi / 8) * f * (f * f + 1)};
    }
    default: {
      const double den = (x / 2) * (x / 2) + 1;
      // For x = 1 den is 1.25, which gives a slope of 0.4 and a second derivative of -0.16.
      return {std::atan(x / 2), 0.5 / den, -0.25 * x / (den * den)};
    }
  }
}

// The second factor's counterpart of EvalSecondDerivF, with kinds matched to WriteSecondDerivG. k1
// must not be 0, since several kinds divide by it.
Term EvalSecondDerivG(int kind, double k1, double x) {
  switch (kind) {
    case 1: {
      const double g = std::exp(x / k1);
      return {g, g / k1, g / k1 / k1};
    }
    case 2: {
      const double g = std::sqrt(k1 * x);
      // Dividing by g cubed is the same as dividing by (k1 x)^1.5, so the root is not taken again.
      return {g, 0.5 * std::sqrt(k1 / x), -(k1 / 2) * (k1 / 2) / PowerReal(g, 3.0)};
    }
    case 3:
      return {x * x / k1, 2 * x / k1, 2 / k1};
    case 4: {
      const double g = std::sin(k1 * kPi * x);
      return {g, k1 * kPi * std::cos(k1 * kPi * x), -k1 * k1 * kPi * kPi * g};
    }
    case 5: {
      const double g = std::cos(k1 * kPi * x);
      return {g, -k1 * kPi * std::sin(k1 * kPi * x), -k1 * k1 * kPi * kPi * g};
    }
    case 6: {
      const double g = std::sinh(x / k1);
      return {g, std::cosh(x / k1) / k1, g / (k1 * k1)};
    }
    default: {
      const double g = std::cosh(x / k1);
      return {g, std::sinh(x / k1) / k1, g / (k1 * k1)};
    }
  }
}

// Prints the function that EvalSecondDerivF computes for the same kind; a kind changed in one of
// them must be changed in the other, or the key no longer fits the statement.
void WriteSecondDerivF(int kind, int k2) {
  switch (kind) {
    case 1:
      TexTextNum("\\sqrt{", "x-1}", k2);
      break;
    case 2:
      TexTextNum("(", "x-1)^2", k2);
      break;
    case 3:
      TexWrite("\\mbox{tg}(\\pi x/4)");
      break;
    case 4:
      TexWrite("\\mbox{ctg}(\\pi x/4)");
      break;
    default:
      TexWrite("\\mbox{arctg}(x/2)");
      break;
  }
}

void WriteSecondDerivG(int kind, int k1) {
  switch (kind) {
    case 1:
      TexTextNumLn("e^{x/", "}", k1);
      break;
    case 2:
      TexTextNumLn("\\sqrt{", "x}", k1);
      break;
    case 3:
      TexTextNumLn("x^2/", "", k1);
      break;
    case 4:
      TexTextNumLn("\\sin(", "\\pi x)", k1);
      break;
    case 5:
      TexTextNumLn("\\cos(", "\\pi x)", k1);
      break;
    case 6:
      TexTextNumLn("\\mbox{sh}(x/", ")", k1);
      break;
    default:
      TexTextNumLn("\\mbox{ch}(x/", ")", k1);
      break;
  }
}

}  // namespace

// Combines the two members by the product rule (uv)'' = u''v + 2u'v' + uv''. The forms are f g,
// ln(x) g + f and e^(-k1 x) f + g, the same ones Analysis08Variant prints.
double SecondDerivValue(int f_kind, int g_kind, int form, int k1, int k2) {
  const double x = 1.0;
  const Term f = EvalSecondDerivF(f_kind, k2, x);
  const Term g = EvalSecondDerivG(g_kind, k1, x);
  switch (form) {
    case 1:
      // With f = (2x-1)^2 and g = x^2/2 the members are 1, 4, 8 and 0.5, 1, 1, so the result is 4
      // + 8 + 1 = 13.
      return f.curve * g.value + 2 * f.slope * g.slope + f.value * g.curve;
    case 2: {
      // At x = 1 the logarithm is 0 and its derivatives are 1 and -1, which leaves 2g' - g + f''.
      const double l = std::log(x), l1 = 1 / x, l2 = -1 / (x * x);
      return g.curve * l + 2 * g.slope * l1 + g.value * l2 + f.curve;
    }
    default: {
      const double e = std::exp(-k1 * x);
      // Another derivative of the exponential is another factor -k1, so e2 comes out as k1^2 e.
      const double e1 = -k1 * e;
      const double e2 = -k1 * e1;
      return e2 * f.value + 2 * e1 * f.slope + e * f.curve + g.curve;
    }
  }
}

void Analysis08Head() {
  // Must be set before the table is opened, as the column count and the header cells depend on it,
  // and before the variants, which loop up to it.
  SecondDerivItemCount = Level;
  TexWriteLnAns("$d^2y/dx^2$ \\par ");
  // One column more than there are functions, for the variant number.
  OpenAnswerTable(SecondDerivItemCount + 1);
  VariantBoxWidth = 171;
  TexWrite(" Найти $d^2y/dx^2$ ");
  WriteSmallNote(R"( при $x=1$.\\\noindent)");
  for (int i = 1; i <= SecondDerivItemCount; ++i) TexTextNumLnAns("&", " ", i);
  EndRowCiteTextbookC(110);
}

void Analysis08Variant() {
  int k1 = VariantParam3 + 1;
  if (k1 == 4) k1 = 2;  // 2, 3, 2 for P3 = 1, 2, 3
  const int k2 = VariantParam4 + 1;
  int f_kind = VariantParam1, g_kind = VariantParam2, form = VariantParam3;
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2));

  for (int i = 1; i <= SecondDerivItemCount; ++i) {
    // The selectors advance before use, so the first function has kinds one past P1 and P2. Their
    // cycles of 5, 7 and 3 have no common factor, so a combination of kinds and form returns only
    // after 105 functions.
    f_kind = f_kind % 5 + 1;
    g_kind = g_kind % 7 + 1;
    form = form % 3 + 1;
    // Gets the same kinds, form and coefficients as the switch below, so that the key belongs to
    // the printed function.
    const double curve = SecondDerivValue(f_kind, g_kind, form, k1, k2);

    if (NamedAssignmentsMode || Level > 1) TexTextNumLn("\\vskip1pt ", ")", i);
    TexWrite("$  y=");
    switch (form) {
      case 1:
        WriteSecondDerivF(f_kind, k2);
        TexWrite("\\cdot ");
        WriteSecondDerivG(g_kind, k1);
        break;
      case 2:
        TexWrite("\\ln(x)\\cdot ");
        WriteSecondDerivG(g_kind, k1);
        TexWrite("+");
        WriteSecondDerivF(f_kind, k2);
        break;
      default:
        TexWrite("e^{-");
        TexNum(k1);
        TexWrite("x}");
        TexWrite("\\cdot ");
        WriteSecondDerivF(f_kind, k2);
        TexWrite("+");
        WriteSecondDerivG(g_kind, k1);
        break;
    }
    TexWriteLn("$");
    TexWriteAns("&" + Str(curve, 10, 4));
  }
}
