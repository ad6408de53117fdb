// Angular momentum theorem for a point: the moment of the resultant force
// about the origin at t = 0 ("Динамика" tab, problem 6).
#include "problems/dynamics/point_angular_momentum.h"

#include <string>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

// Writes one law of t into the open formula and returns its value, first and second derivative at
// t = 0. The derivatives are worked out by hand for each case, so a change to a printed formula
// needs the matching change in its return line. Only case 14 uses c.
LawAtZero WriteLawWithDerivatives(int kind, int a, int b, int c) {
  switch (kind) {
    case 1:
      WriteLeadingTerm(a, "(");
      TexTextNumLn("", "t+1)^2", b);
      return {a, 2 * a * b, 2 * a * b * b};
    case 2:
      WriteLeadingTerm(a, "t");
      TexTextNumLn("\\sin(", "t)", b);
      return {0, 0, 2 * a * b};
    case 3:
      WriteLeadingTerm(a, "");
      TexTextNumLn("\\cos(", "t)", b);
      return {a, 0, -a * b * b};
    case 4:
      WriteLeadingTerm(a, "");
      TexTextNumLn("\\ln(", "t+1)", b);
      return {0, a * b, -a * b * b};
    case 5:
      WriteLeadingTerm(a, "");
      TexTextNumLn("\\exp(", "t)", b);
      return {a, a * b, a * b * b};
    case 6:
      WriteLeadingTerm(a, "t");
      TexTextNumLn("\\exp(", "t)", b);
      return {0, a, 2 * a * b};
    case 7:
      WriteLeadingTerm(a, "");
      TexTextNumLn("\\ln(", "t^2+1)", b);
      return {0, 0, 2 * a * b};
    case 8:
      WriteLeadingTerm(a, "");
      TexTextNumLn("\\sin(", "t^2)", b);
      return {0, 0, 2 * a * b};
    case 9:
      // The argument is quadratic in t, so the cosine departs from 1 only at the fourth power and
      // both derivatives vanish at zero.
      WriteLeadingTerm(a, "");
      TexTextNumLn("\\cos(", "t^2)", b);
      return {a, 0, 0};
    case 10:
      // The coefficient is printed as 4a because the root's derivatives bring in factors 1/2 and
      // 1/4; this keeps all three results whole.
      TexTextNum2Ln("", "\\sqrt{", "t+1}", 4 * a, b);
      return {4 * a, 2 * a * b, -a * b * b};
    case 11:
      WriteLeadingTerm(a, "t/(");
      TexTextNumLn("", "t+1)^2", b);
      return {0, a, -4 * a * b};
    case 12:
      WriteLeadingTerm(a, "\\exp(t)/");
      TexTextNumLn("(", "t+1)", b);
      // Twice the t^2 coefficient of (1 + t + t^2/2)(1 - bt + b^2 t^2); for a = 1, b = 2 it gives
      // 5.
      return {a, a - a * b, a * (1 - 2 * b + 2 * b * b)};
    case 13:
      WriteLeadingTerm(a, "\\exp(t)/");
      TexTextNumLn("(", "t^2+1)", b);
      return {a, a, a * (1 - 2 * b)};
    case 14:
      WriteLeadingTerm(a, "\\sin(");
      TexTextNum2Ln("", "t)/(", "t+1)", c, b);
      return {0, a * c, -2 * a * b * c};
    case 15:
      WriteLeadingTerm(a, "\\cos(t)/");
      TexTextNumLn("(", "t+1)", b);
      return {a, -a * b, a * (2 * b * b - 1)};
    case 16:
      WriteLeadingTerm(a, "\\cos(t)/");
      TexTextNumLn("(", "t^2+1)", b);
      return {a, 0, -a * (2 * b + 1)};
    default:
      return {};
  }
}

void Dynamics06Head() {
  VariantBoxWidth = 170;
  OpenAnswerTable(9);
  // Nine columns, as opened above; the variant's row must fill them in this order.
  TexWriteLnAns("\\No & $x$ & $v_x$ & $a_x$ & $y$ & $v_y$ & $a_y$ & $l_z$&$M_z$ \\\\\\hline");
  TexWriteLn(
      " Точка массой $m$ движется по кривой $x=x(t)$, $y=y(t)$. Найти момент равнодействующей "
      "сил, приложенных к точке,  относительно начала координат при $t=0$ (в Н$\\cdot$м; "
      "координаты --- в метрах, время --- в секундах).\\\\");
}

void Dynamics06Variant() {
  // Two different laws.
  if (VariantParam2 == VariantParam1) {
    // Stepping to the next law wraps from 16 to 1, so the number stays among the cases. The shared
    // parameter itself is changed.
    VariantParam2 = static_cast<byte>(VariantParam2 == 16 ? 1 : VariantParam2 + 1);
  }
  const int p3 = VariantParam3, p4 = VariantParam4, p5 = VariantParam5, p7 = VariantParam7;
  const int m = VariantParam6;
  // Coefficients a are never 0: the 0 of the range becomes 4.
  const int ax = p5 - 3 != 0 ? p5 - 3 : 4, bx = p4 + 1, cx = p5 + 1;
  const int ay = p4 - 3 != 0 ? p4 - 3 : 4, by = p3 + 1, cy = p7 + 1;

  TexWrite(" $x=");
  // The call prints the law as well as returning its numbers, so it has to stand between the
  // writes that open and close the formula.
  const LawAtZero x = WriteLawWithDerivatives(VariantParam1, ax, bx, cx);
  TexWrite("$, $y=");
  const LawAtZero y = WriteLawWithDerivatives(VariantParam2, ay, by, cy);
  TexWrite("$.");
  TexTextNumLn("\\\\$m=", "$~кг.", m);

  const int lz = m * (x.value * y.speed - y.value * x.speed);
  // The moment is the time derivative of lz, in which the products of the two speeds cancel. With
  // m = 3, x = (2t+1)^2 and y = -2 ln(2t+1), lz = 3(1·(-4) - 0·4) = -12 and mz = 3(1·8 - 0·8) =
  // 24.
  const int mz = m * (x.value * y.accel - y.value * x.accel);
  std::string row = std::to_string(FirstVariantNo + VariantIndex - 1);
  for (int v : {x.value, x.speed, x.accel, y.value, y.speed, y.accel, lz, mz})
    row += "&" + Str(v, 6);
  TexWriteLnAns(row);
}
