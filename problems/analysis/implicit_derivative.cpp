// Derivative of an implicit function ("Анализ" tab, problem 9): y'(1) of F(x, y) = c.
#include "problems/analysis/implicit_derivative.h"

#include <cmath>
#include <numbers>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Equations per variant: the level of the run, read by every variant.
int ImplicitItemCount = 0;

constexpr double kPi = std::numbers::pi;

/// Below this |F_y| the quotient is noise, not an answer.
constexpr double kDegenerateFy = 1e-9;

/// The factors' values and partial derivatives at (1, 1).
struct XFactor {
  double value, dx;
};
struct XYFactor {
  double dx, dy;  // its value is 1 at (1, 1)
};
struct YFactor {
  double value, dy;
};

XFactor EvalImplicitFactorX(int kind, const ImplicitCoefs& k) {
  const double base = k.a + k.b;
  const double value = PowerReal(base, k.e);
  const double lead = PowerReal(base, k.e - 1);
  switch (kind) {
    case 1:
      return {value, lead * 2 * k.a * k.e};
    case 2:
      return {value, lead * 0.5 * k.a * k.e};
    case 3:
      return {value, lead * k.a * k.e * kPi * std::sqrt(3.0) * (1.0 / 6)};
    case 4:
      return {value, lead * k.a * k.e};
    default:
      return {1, 1};
  }
}

XYFactor EvalImplicitFactorXY(int kind, const ImplicitCoefs& k) {
  switch (kind) {
    case 1:
      return {0, static_cast<double>(k.d)};
    case 2:
      return {2.0 * k.d, -1};
    case 3:
      return {0.25, 0.25};
    case 4:
      return {0, kPi / 2};
    default:
      return {0, 0};
  }
}

YFactor EvalImplicitFactorY(int kind, const ImplicitCoefs& k) {
  switch (kind) {
    case 1:
      return {1, (k.c - 1) * 0.5};
    case 2:
      return {1, static_cast<double>(k.c)};
    case 3:
      return {0.5, std::sqrt(3.0) * k.c * kPi * (1.0 / 12)};
    case 4:
      return {2, k.c * 0.25};
    default:
      return {1, static_cast<double>(k.a) * k.c};
  }
}

void WriteImplicitFactorX(int kind, const ImplicitCoefs& k) {
  switch (kind) {
    case 1:
      TexTextNum3Ln("(", "x^2{+}", ")^", "", k.a, k.b, k.e);
      break;
    case 2:
      TexTextNum3Ln("(", "\\sqrt{x}{+}", ")^", "", k.a, k.b, k.e);
      break;
    case 3:
      TexTextNum3Ln("(", "\\sin(\\pi x/6){+}", ")^", "", 2 * k.a, k.b, k.e);
      break;
    case 4:
      TexTextNum3Ln("(", "e^{x-1}{+}", ")^", "", k.a, k.b, k.e);
      break;
    default:
      TexTextNumLn("(\\ln^", "(2{-}x){+}x)", k.e);
      break;
  }
}

void WriteImplicitFactorXY(int kind, const ImplicitCoefs& k) {
  switch (kind) {
    case 1:
      TexTextNumLn("y^", "", k.d);
      break;
    case 2:
      TexTextNumLn("(2x^", "{-}y)", k.d);
      break;
    case 3:
      TexWrite("\\sqrt{(x{+}y)/2}\\,");
      break;
    case 4:
      TexWrite("\\tg(\\pi y/4)");
      break;
    default:
      TexTextNum2Ln("\\cos(y^", "{-}x^", ")", k.d, k.c + 1);
      break;
  }
}

void WriteImplicitFactorY(int kind, const ImplicitCoefs& k) {
  switch (kind) {
    case 1:
      TexTextNumLn("(y^", "{+}1)/(y{+}1)", k.c);
      break;
    case 2:
      TexTextNumLn("e^{y^", "-1}", k.c);
      break;
    case 3:
      TexTextNumLn("\\sin(\\pi y^", "/6)", k.c);
      break;
    case 4:
      TexTextNumLn("\\sqrt{y^", "{+}3}", k.c);
      break;
    default:
      TexTextNum3Ln("(\\ln(", "y^", "{-}", "){+}1)", k.a, k.c, k.a - 1);
      break;
  }
}

byte StepKind(byte kind) { return kind + 1 == 6 ? 1 : kind + 1; }

}  // namespace

const char* const kImplicitDegenerateCell = "&       ---";

ImplicitCoefs ImplicitCoefsFromParams() {
  ImplicitCoefs k{};
  k.a = VariantParam1 <= 3 ? 3 : VariantParam1;
  if (VariantParam6 >= 3) {
    k.b = k.a - 1;
  } else {
    k.b = k.a == 5 ? 1 : 5 - k.a;
  }
  k.c = VariantParam2 <= 3 ? 2 : 3;
  k.d = VariantParam3 <= 3 ? 2 : VariantParam3 - 1;
  k.e = VariantParam4 <= 3 ? 2 : 3;
  return k;
}

ImplicitItem EvalImplicitItem(int x_kind, int xy_kind, int y_kind, ImplicitCoefs& coefs) {
  XFactor u = EvalImplicitFactorX(x_kind, coefs);
  XYFactor w = EvalImplicitFactorXY(xy_kind, coefs);
  YFactor v = EvalImplicitFactorY(y_kind, coefs);
  double fy = v.dy + v.value * w.dy;
  if (std::fabs(fy) < kDegenerateFy) {
    // One more power of y in the y-factor moves F_y off zero for every
    // kind the bounds allow; the raised C stays for the later items.
    ++coefs.c;
    u = EvalImplicitFactorX(x_kind, coefs);
    w = EvalImplicitFactorXY(xy_kind, coefs);
    v = EvalImplicitFactorY(y_kind, coefs);
    fy = v.dy + v.value * w.dy;
  }
  const double rhs = u.value * v.value;
  // Still zero: no finite slope exists, so the item is marked rather than
  // given a meaningless number.
  if (std::fabs(fy) < kDegenerateFy) return {rhs, 0, true};
  const double slope = ((-(u.dx + u.value * w.dx)) / fy) * v.value / u.value;
  return {rhs, slope, false};
}

void Analysis09Head() {
  ImplicitItemCount = Level;
  VariantBoxWidth = 200;  // two boxes a row fit the text width
  OpenAnswerTable(ImplicitItemCount + 1);
  if (TicketMode) {
    TexWrite(" Найти производную неявной функции: ");
  } else {
    TexWrite(R"( Известно, что $y=1$ при $x=1$. Найти $y'$ при $x=1$.\\\noindent)");
  }
  for (int i = 1; i <= ImplicitItemCount; ++i) TexTextNumLnAns("&", " ", i);
  EndAnswerRow();
}

void Analysis09Variant() {
  ImplicitCoefs coefs = ImplicitCoefsFromParams();
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2));
  // Ragged right: an equation longer than the box breaks after its "=".
  TexWrite("\\rightskip=0pt plus1fil\\relax");

  for (int i = 1; i <= ImplicitItemCount; ++i) {
    const ImplicitItem item = EvalImplicitItem(VariantParam1, VariantParam2, VariantParam3, coefs);

    if (NamedAssignmentsMode || Level > 1) TexTextNumLn("\\vskip2pt ", ")", i);
    TexWrite("\\ $");
    WriteImplicitFactorX(VariantParam1, coefs);
    WriteImplicitFactorXY(VariantParam2, coefs);
    WriteImplicitFactorY(VariantParam3, coefs);
    TexTextNumLn("=", ".$", item.rhs);
    TexWriteAns(item.degenerate ? kImplicitDegenerateCell : "&" + Str(item.slope, 10, 4));

    VariantParam1 = StepKind(VariantParam1);
    VariantParam2 = StepKind(VariantParam2);
    VariantParam3 = StepKind(VariantParam3);
    // After five items the three kinds come round together: the middle one
    // steps once more, so the next five are new equations, not the first again.
    if (i % 5 == 0) VariantParam2 = StepKind(VariantParam2);
  }
}
