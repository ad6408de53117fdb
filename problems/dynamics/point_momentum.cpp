// Momentum theorem for a point: the impulse of the forces on a moving point
// ("Динамика" tab, problem 5).
#include "problems/dynamics/point_momentum.h"

#include <cmath>
#include <string>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Computes the impulse on a moving point as mass times the change of its velocity vector, so the
// forces themselves are never needed. In the curve problem the speed is constant and only the
// tangent turns: the curve is chosen from P1, its slopes at both ends become direction cosines,
// and their differences give the answer. In the level 1 problem each axis has its own law of
// motion, and the function that prints a law also returns its velocity change. Both variant
// functions read the shared variant parameters, print the data and then add one answer row with
// the four cells their head functions set up.
enum class Curve { kParabola, kSine, kCosine, kExponential };

Curve CurveOf(int p1) {
  if (p1 <= 3) return Curve::kParabola;
  if (p1 <= 6) return Curve::kSine;
  if (p1 <= 8) return Curve::kCosine;
  return Curve::kExponential;
}

// Derivative at x of the curve as Dynamics05Variant prints it: kx^2, k sin(x), cos(x/k) or k
// e^(x/c). In the cosine k divides the argument and is no amplitude, so it must not be zero. A
// change to a printed formula needs the same change here.
double Slope(Curve curve, int k, int c, double x) {
  switch (curve) {
    case Curve::kParabola:
      return 2.0 * k * x;
    case Curve::kSine:
      return k * std::cos(x);
    case Curve::kCosine:
      return -std::sin(x / k) / k;
    case Curve::kExponential:
      return k * std::exp(x / c) / c;
  }
  return 0;
}

}  // namespace

// Positive for every finite slope, which fixes the direction of motion towards increasing x; the
// sine takes the sign of the slope.
double TangentCos(double s) { return 1 / Hypot(1, s); }
double TangentSin(double s) { return s / Hypot(1, s); }

PointImpulse SolveCurveImpulse(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  const Curve curve = CurveOf(p1);
  const int k = p6, c = p7 + 4;
  // Integer division on purpose of whole data: p2 = 5 gives v = 2 and p3 = 5 gives m = 3. The
  // variant text repeats these expressions and those for x1 and x2, so both places must change
  // together.
  const double v = p2 / 3 + 1, m = p3 / 2 + 1;
  const double x1 = p4 - 2, x2 = p4 + p5;
  const double s1 = Slope(curve, k, c, x1), s2 = Slope(curve, k, c, x2);
  // The point moves towards increasing x, along the tangent.
  PointImpulse r;
  // For y = x^2 from x = 0 to 3 with m = v = 1 the slopes are 0 and 6, the cosines 1 and 0.164,
  // the sines 0 and 0.986, so Sx = -0.836, Sy = 0.986 and S = 1.293.
  r.Sx = m * v * (TangentCos(s2) - TangentCos(s1));
  r.Sy = m * v * (TangentSin(s2) - TangentSin(s1));
  r.S = Hypot(r.Sx, r.Sy);
  return r;
}

void Dynamics05Head() {
  VariantBoxWidth = 120;
  OpenAnswerTable(4);
  TexWriteLnAns("\\No & $S_x$ &$S_y$& $S$ \\\\\\hline &Нс&Нс&Нс\\\\\\hline");
  TexWriteLn(
      " Точка массой $m$ движется по кривой $y=y(x)$ с постоянной скоростью $v$. Найти суммарный "
      "импульс (в Н$\\cdot$с) сил, в результате действия которых точка переместилась из положения с координатой "
      "$x_1$  в положение с координатой $x_2$.\\\\");
}

void Dynamics05Variant() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4,
            p5 = VariantParam5, p6 = VariantParam6, p7 = VariantParam7;
  const int k = p6, c = p7 + 4;
  switch (CurveOf(p1)) {
    case Curve::kParabola:
      if (k == 1) {
        TexWrite("$y=x^2$,\\\\");
      } else {
        TexTextNumLn("$y=", "x^2$,\\\\", k);
      }
      break;
    case Curve::kSine:
      if (k == 1) {
        TexWrite("$y=\\sin(x)$,\\\\");
      } else {
        TexTextNumLn("$y=", "\\sin(x)$,\\\\", k);
      }
      break;
    case Curve::kCosine:
      if (k == 1) {
        TexWrite("$y=\\cos(x)$,\\\\");
      } else {
        TexTextNumLn("$y=\\cos(x/", ")$,\\\\", k);
      }
      break;
    case Curve::kExponential:
      if (k == 1) {
        TexTextNumLn("$y=e^{x/", "}$,\\\\", c);
      } else {
        TexTextNum2Ln("$y=", "e^{x/", "}$,\\\\", k, c);
      }
      break;
  }
  TexTextNum4Ln("$v=", "$~м/с, $m=", "$~кг,\\\\ $x_1=", "$~м, $x_2=", "$~м.", p2 / 3 + 1,
                p3 / 2 + 1, p4 - 2, p4 + p5);
  const PointImpulse r = SolveCurveImpulse(p1, p2, p3, p4, p5, p6, p7);
  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "&" + Str(r.Sx, 6, 3) + "&" +
                Str(r.Sy, 6, 3) + "&" + Str(r.S, 6, 3));
}

// Each law is an antiderivative of a velocity with simple end values. Kind 1, for example, has the
// velocity a*sqrt(1-t^2), which falls from a to 0, hence -a; kind 3 has -a*sqrt(1-t), which rises
// from -a to 0, hence +a.
int WriteImpulseLaw(int a, int kind) {
  switch (kind) {
    case 1:
      WriteCoefSlashFraction(a, 2);
      TexWrite("(t\\sqrt{1-t^2}+\\arcsin(t))");
      return -a;
    case 2:
      WriteCoefSlashFraction(a, 3);
      TexWrite("t(3-t^2)");
      return -a;
    case 3:
      WriteCoefSlashFraction(2 * a, 3);
      TexWrite("(1-t)^{3/2}");
      return a;
    case 4:
      WriteCoefSlashFraction(a, 2);
      TexWrite("t(2-t)");
      return -a;
    case 5:
      // The velocity is (a+1)^t, going from 1 to a+1. The base must be positive and not 1, or the
      // logarithm fails or vanishes.
      TexTextNum2Ln("", "^t/\\ln ", "", a + 1, a + 1);
      return a;
    case 6:
      TexTextNumLn("(", "/\\pi)\\cos(\\pi t/2)", 2 * a);
      return -a;
    case 7:
      TexTextNumLn("", "e^t(2-t)", a);
      return -a;
    case 8:
      TexTextNumLn("", "(t^2-2t+2\\ln(1+t))", a);
      return a;
    case 9:
      WriteCoefSlashFraction(2 * a, 3);
      TexWrite("t^{3/2}");
      return a;
    case 10:
      WriteCoefSlashFraction(a, 2);
      TexWrite("t^2");
      return a;
    case 11:
      // The velocity 6(a+5)(t^2-t) is zero at both ends, so the coefficient does not affect the
      // answer.
      TexTextNumLn("", "t^2(2t-3)", a + 5);
      return 0;
    default:
      TexTextNumLn("", "t^2(t^2-2)", a + 1);
      return 0;
  }
}

void Dynamics05HeadLv1() {
  VariantBoxWidth = 170;
  OpenAnswerTable(4);
  TexWriteLnAns("\\No & $S_x$ &$S_y$& $S$ \\\\\\hline &Нс&Нс&Нс\\\\\\hline");
  TexWriteLn(
      " Точка массой $m$ движется по закону $x=x(t)$, $y=y(t)$ (в метрах). Найти суммарный "
      "импульс сил, действующих на точку в интервале времени $0\\le t \\le 1$~с. \\\\");
}

void Dynamics05VariantLv1() {
  const int leg = VariantParam3, xLeg = VariantParam7;
  // With xLeg 1 or 2 the index 3 - xLeg picks the other leg, so the two axes share one Pythagorean
  // pair in either order.
  const int ax = PythagoreanRows[xLeg][leg], ay = PythagoreanRows[3 - xLeg][leg];
  const int m = VariantParam5;
  // Two different laws, and not both without a velocity change.
  int i = VariantParam1, j = VariantParam2;
  if (j == i) j = j == 12 ? 1 : j + 1;
  // Among kinds 1 to 12 only 11 and 12 multiply to 132. This must follow the step above, which can
  // create that pair: 11 and 11 become 11 and 12, then 1 and 12.
  if (i * j == 132) i = 1;
  VariantParam1 = static_cast<byte>(i);
  VariantParam2 = static_cast<byte>(j);

  TexWrite("$\\displaystyle x=");
  const int dvx = WriteImpulseLaw(ax, i);
  TexWrite(",\\\\[4pt] \\displaystyle y=");
  const int dvy = WriteImpulseLaw(ay, j);
  TexTextNumLn("$, $m=", "$~кг.\\vskip3pt", m);

  // The projections carry the sign of the velocity change.
  const int sx = m * dvx, sy = m * dvy;
  // Two changing laws give m times the hypotenuse: legs 3 and 4 with m = 2 give 10. If one law is
  // of kind 11 or 12, S is just the size of the other projection.
  const double s = m * Hypot(dvx, dvy);
  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "&" + Str(sx, 6) + "&" +
                Str(sy, 6) + "&" + Str(s, 6, 0));
}
