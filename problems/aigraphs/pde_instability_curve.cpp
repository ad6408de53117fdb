// Instability curve of a partial differential equation ("Искусственный интеллект" tab, problem 5).
#include "problems/aigraphs/pde_instability_curve.h"

#include <array>
#include <span>
#include <string>

#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

// Prints a first-order equation for u(x, y) and, as a row of the answer table, its instability
// curve in factored form. The head opens the table and states the definition of the curve; the
// variant takes the form from VariantParam1 and the numbers a, b, c, e from the next three. Two
// switches over the same form write the equation and then its curve. The curves are ready closed
// formulas and nothing is differentiated at run time, so an equation and its answer must be
// changed together.
void AI05Head() {
  VariantBoxWidth = 190;
  // The number and the curve, and a named run's student: no column stays empty.
  OpenAnswerTable(NamedAssignmentsMode ? 1 : 0);
  TexWriteLnAns("\\No & Уравнение кривой нестабильности \\\\\\hline ");
  TexWriteLn(
      " Найти кривую нестабильности 2-го порядка дифференциального уравнения в частных "
      "производных. \\par\\noindent");
  // What the keys take the curve to be: the equation solved for u and
  // differentiated in x and y no longer gives u_x and u_y.
  TexWriteLn(
      " Здесь для уравнения $Pu_x+Qu_y+Ru+S=0$ кривая нестабильности 2-го порядка "
      "--- это линии $R=0$ и $\\partial(x+P/R,\\,y+Q/R)/\\partial(x,y)=0$. \\par\\noindent");
}

void AI05Variant() {
  const int form = VariantParam1;
  // Both switches send form 8 to their default branch, so without this check any other number
  // would print as form 8.
  if (form < 1 || form > 8) throw RunError("Кривая нестабильности: нет уравнения " + std::to_string(form));
  const int a = VariantParam2 + 1, b = a + 1, c = VariantParam3 + 2;
  int e = VariantParam4 + 2;
  // Keeps the powers of x and y apart in forms 5 to 7: VariantParam3 = VariantParam4 = 1 gives c =
  // 3 and e = 4.
  if (e == c) ++e;

  switch (form) {
    case 1: TexTextNum4Ln("$$", "yu_x+", "xu_y+u(", "y+", "x) = 0. $$", a, b, a, b); break;
    case 2: TexTextNum4Ln("$$", "xu_x+", "yu_y+u(", "y+", "x) = 0. $$", b, a, a, b); break;
    case 3: TexTextNum4Ln("$$", "u_x+", "u_y+u(", "y+", "x) = 0. $$", a, b, a, b); break;
    case 4: TexTextNum4Ln("$$", "y^2u_x+", "x^2u_y+2u(", "y+", "x) = 0. $$", a, b, a, b); break;
    case 5:
      TexTextNum5("$$ ", "x^{", "}y^{", "}u_x+", "x^{", "}y^{", e, e - 1, c, c, e);
      TexTextNum3Ln("", "}u_y+x^{", "}y^{", "}u+1=0.$$", c - 1, e, c);
      break;
    case 6:
      TexTextNum5("$$ ", "y^{", "}x^{", "}u_x+", "y^{", "}x^{", c, c - 1, e, e, c);
      TexTextNum3Ln("", "}u_y+x^{", "}y^{", "}u-1=0.$$", e - 1, e, c);
      break;
    case 7:
      TexTextNum4Ln(" $$ y^{", "}x^{", "}u_x+y^{", "}x^{", "}u_y+", c, e + 1, c + 1, e);
      TexTextNum3Ln("", "x^{", "}y^{", "}u+1=0. $$ ", c * e, e - 1, c - 1);
      break;
    default: TexTextNum2Ln("$$x(x^2y^2+", ")u_x+y(x^2y^2+", ")u_y+4xyu = 0. $$", c, c); break;
  }

  TexNumAns(FirstVariantNo + VariantIndex - 1);
  TexWriteAns(" & ");
  switch (form) {
    case 1:
    case 2:
      // With R = ay + bx the Jacobian times R^2 is R^2 - ab(x + y) in form 1 and R^2 + ab(x + y)
      // in form 2, so only the signs of the linear terms differ.
      TexTextNum4LnAns("$(", "y+", "x)(", "x^2+", "xy", a, b, b * b, 2 * a * b);
      TexTextNum3Ans("+", form == 1 ? "y^2-" : "y^2+", form == 1 ? "x -" : "x +", "y)=0$", a * a,
                     a * b, a * b);
      break;
    case 3:
      TexTextNum4LnAns("$(", "y+", "x)((", "x+", "y)^2-", a, b, b, a);
      TexTextNumAns("", ")=0$", 2 * a * b);
      break;
    case 4: {
      // For a = 2, b = 3 these are 12, 18, 2, reduced to 6, 9, 1.
      std::array<int, 3> q{2 * b * b - a * b, 3 * a * b, 2 * a * a - a * b};
      NormalizeIntVector(std::span<int>(q));
      TexTextNum2LnAns("$(", "y+", "x)(", a, b);
      // 2b^2 - ab = b(a + 2) stays positive when reduced: the factor opens
      // with it, unsigned.
      WriteLeadingTermAns(q[0], " x^2 ");
      WriteTermAns(q[1], " xy ");
      WriteTermAns(q[2], " y^2 ");
      TexWriteAns(")=0$");
      break;
    }
    // P and Q are the derivatives of R = x^e y^c, so P/R = e/x, Q/R = c/y and the Jacobian is (1 -
    // e/x^2)(1 - c/y^2).
    case 5: TexTextNum2LnAns("$x=0$, $y=0$, $x^2=", "$, $y^2=", "$", e, c); break;
    case 6: TexTextNumAns("$x=0$, $y=0$, $x^2y^2=", "$", c * e); break;
    case 7: TexTextNum2LnAns("$x=0$, $y=0$, $(3xy+", ")(xy+", ")=0$", c * e, c * e); break;
    default: TexTextNum2LnAns("$x=0$, $y=0$, $(3x^2y^2+4xy-", ")(x^2y^2+4xy+", ")=0$", c, c); break;
  }
}
