// Line integral of the first kind ("Анализ" tab, problem 33): conical spiral or helix.
#include "problems/analysis/spatial_line_integral.h"

#include <cmath>
#include <numbers>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

// Builds a line integral with respect to arc length over a conical spiral or a helix and evaluates
// it from an antiderivative in t, with no numeric quadrature. The variant writer passes its seven
// parameters here, then prints the integrand and curve from the returned fields and the value as
// the answer. The spiral uses just p1 to p3, and its p2 must be 1 to 3, as it later indexes the
// table of integrands.
SpatialLineIntegral SpatialLineIntegralOf(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  SpatialLineIntegral l;
  l.helix = p1 != 1;
  if (!l.helix) {
    // dl = sqrt(t^2 + 2) dt on the spiral.
    l.function = p2;
    l.upper = p3;
    // On the spiral z = t and x^2 + y^2 = t^2, so the integrands are t, t^2 and t^2 - 1. For p2 =
    // 1 and t = 1 the value is (3^1.5 - 2^1.5)/3, about 0.789.
    const double t = p3, s = std::sqrt(t * t + 2), asinh = std::asinh(t / std::numbers::sqrt2);
    if (p2 == 1) l.value = (PowerReal(t * t + 2, 1.5) - 2 * std::numbers::sqrt2) / 3;
    if (p2 == 2) l.value = 0.5 * (0.5 * t * (t * t + 1) * s - asinh);
    if (p2 == 3) l.value = 0.5 * (0.5 * t * (t * t - 1) * s - 3 * asinh);
    return l;
  }
  // p4 sets both the upper limit and c1; dropping the x term below leaves the limit as it was.
  l.upper = p3 + p4 - 1;
  l.a = p3 + 1;
  l.c1 = p4, l.c2 = p5, l.c3 = p6, l.c4 = p7;
  // p2 from 1 to 3 removes one term, other values keep all four. c4 is not cleared here, and its
  // printed text carries the closing bracket of the integrand.
  if (p2 == 1) l.c1 = 0;
  if (p2 == 2) l.c2 = 0;
  if (p2 == 3) l.c3 = 0;
  const double t = l.upper, c1 = l.c1, c2 = l.c2, c3 = l.c3, c4 = l.c4;
  // The speed on the helix is the constant sqrt(a^2 + 1), so it stands outside the integral. The
  // squares use the half-angle formulas, hence sin(2t), and the last -2 * c2 is the contribution
  // of the lower limit t = 0.
  l.value = -0.5 * Hypot(l.a, 1) *
            (2 * (c2 * std::cos(t) - c1 * std::sin(t)) + 0.5 * (c4 - c3) * std::sin(2 * t) -
             t * (c3 + c4) - 2 * c2);
  return l;
}

void Analysis33Head() {
  VariantBoxWidth = 175;
  TexWrite("Вычислить криволинейный интеграл");
  EndRowCiteTextbookC(205);
  TexWriteAns("\\tabcolsep=1pt");
  // For this run only: the run takes the window's level again at its start.
  if (Level > 4) Level = 4;
  OpenAnswerTable(2);
}

void Analysis33Variant() {
  const SpatialLineIntegral l =
      SpatialLineIntegralOf(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                            VariantParam5, VariantParam6, VariantParam7);

  TexTextNumLnAns("", " & ", FirstVariantNo + VariantIndex - 1);
  TexWrite("$$\\int_L ");
  if (!l.helix) {
    const char* const functions[] = {"", "z", "(x^2+y^2)", "(z^2-1)"};
    TexWrite(functions[l.function]);
    TexTextNumLn("dl,$$ где $L$ --- часть кривой\\\\ $x=t\\cos t$, $y=t\\sin t$, $z=t$, $0\\le t\\le ",
                 "$", l.upper);
  } else {
    TexWrite("(");
    WriteFirstTerm(l.c1, "x+");
    WriteFirstTerm(l.c2, "y+");
    WriteFirstTerm(l.c3, "x^2+");
    WriteFirstTerm(l.c4, "y^2)");
    TexTextNum2Ln("dl,$$ где $L$ --- часть кривой\\\\ $x=\\cos t$, $y=\\sin t$, $z=", "t$, $0\\le t\\le ",
                  "$", l.a, l.upper);
  }
  TexWriteAns(Str(l.value, 6, 4));
}
