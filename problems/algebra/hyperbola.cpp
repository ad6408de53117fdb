// Hyperbola from given conditions ("Алгебра, геометрия" tab, problem 19).
#include "problems/algebra/hyperbola.h"

#include <cmath>
#include <string>

#include "problems/algebra/param_split.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

// Each kind solves its conditions for r.a and r.b using exactly the numbers it prints. The answer
// therefore fits the rounded data in the statement and only roughly equals a0 and b0. A changed
// number must change in both the formula and the text.
SemiAxes HyperbolaStatement(int kind, int p2, int p3, int p4, int p5, int p6, int p7) {
  // The range is tested before anything is written here, and the switch below has no default, so a
  // new kind needs this bound raised as well.
  if (kind < 1 || kind > 24) {
    throw RunError("Исправить данные: нет задачи о гиперболе вида " + std::to_string(kind));
  }
  // A hyperbola of about a0 and b0; c0 and the rounded numbers go with them loosely.
  const int a0 = (p5 + 4 + p6) * p4, b0 = a0 + 2 * p3 + p7 - 2, c = b0 + p3 + 2 * p2;
  // The directrix distance a^2/c and, below it, the asymptote slope b/a, the focal parameter b^2/a
  // and the eccentricity c/a. Slope and eccentricity keep one decimal: a0 = 12, b0 = 16 gives
  // 160/12, rounded to 13, so k = 1.3.
  const double d = static_cast<double>(NearestQuotient(a0 * a0, c));
  double k = static_cast<double>(NearestQuotient(10 * b0, a0)) / 10;
  const double p = static_cast<double>(NearestQuotient(b0 * b0, a0));
  const double e = static_cast<double>(NearestQuotient(10 * c, a0)) / 10;
  int x0 = a0 + p4;
  const int y0 = b0 - 3 * p5;
  // This is e x0 rounded to an integer. The focal radii of a point on the right branch are e x0 -
  // a to the near focus and e x0 + a to the far one.
  const int nearest = static_cast<int>(NearestQuotient(c * x0, a0));
  int r2 = nearest - a0, r1 = nearest + a0;
  const int delta = p5 + 2;
  // The eccentricity of kinds 17 to 19, which p7 must keep above 1: p7 = 5 gives 1.5.
  const double e7 = (10 + p7) / 10.0;

  if (kind != 24) TexWrite(" Найти полуоси гиперболы");
  SemiAxes r;
  switch (kind) {
    case 1: {
      // Putting a^2 = c^2 - b^2 into the equation of the curve gives b^4 + 2 s b^2 - c^2 y0^2 = 0,
      // and b^2 is its non-negative root.
      const double s = (x0 * x0 + y0 * y0 - c * c) / 2.0;
      r.b = std::sqrt(Hypot(s, c * y0) - s);
      r.a = SqrtDiffSquares(c, r.b);
      TexTextNumLn(" с фокусами  $(\\pm", ",0)$, проходящей правой ветвью через точку ", c);
      WriteConicPoint(x0, y0);
      TexWrite(".");
      break;
    }
    case 2:
      r.a = c / e;
      r.b = SqrtDiffSquares(c, r.a);
      TexTextNum2Ln(" с фокусами  $(\\pm", ",0)$ и {\\it эксцентриситетом }", ".", c, e);
      break;
    case 3:
      r.a = std::sqrt(c * d);
      r.b = SqrtDiffSquares(c, r.a);
      TexTextNum2Ln(" с фокусами  $(\\pm", ",0)$ и {\\it директрисами} $x=\\pm", "$. ", c, d);
      break;
    case 4:
      // From b^2 = p a and b^2 = c^2 - a^2 comes a^2 + p a - c^2 = 0, whose positive root is
      // taken.
      r.a = Hypot(p / 2, c) - p / 2;
      r.b = SqrtDiffSquares(c, r.a);
      TexTextNum2Ln(" с фокусами  $(\\pm", ",0)$ и фокальным параметром $p=", "$.", c, p);
      break;
    case 5:
      // The radius r2 = c x0 / a - a turns into a^2 + r2 a - c x0 = 0, again with one positive
      // root.
      r.a = std::sqrt(r2 * r2 / 4.0 + c * x0) - r2 / 2.0;
      r.b = SqrtDiffSquares(c, r.a);
      TexTextNum3Ln(" с фокусами  $(\\pm",
                    ",0)$, проходящей правой ветвью через точку, лежащую на расстоянии $r_2=",
                    "$ до правого фокуса и на расстоянии ", " до оси Oy. ", c, r2, x0);
      break;
    case 6: {
      const int x = static_cast<int>(NearestQuotient(a0, 2)), far = 2 * c;
      // Here r1 = c x / a + a gives a^2 - far a + c x = 0. The smaller root is needed: with far =
      // 2c the larger one is not below c, which a hyperbola does not allow.
      r.a = far / 2.0 - std::sqrt(far * far / 4.0 - c * x);
      r.b = SqrtDiffSquares(c, r.a);
      TexWrite(" с фокусами  $(\\pm");
      TexNum(c);
      TexWrite(",0)$, проходящей правой ветвью через точку, лежащую на расстоянии $r_1=");
      TexNum(far);
      TexWrite("$ до левого фокуса и на расстоянии ");
      TexNum(x);
      TexWrite(" до оси Oy.");
      break;
    }
    case 7: {
      const int far = 2 * c + p3, near = far - 1;
      // r1 + r2 = 2 e x, r1 - r2 = 2a.
      const double eccentricity = (far + near) / (2.0 * x0);
      r.a = (far - near) / 2.0;
      r.b = SqrtDiffSquares(r.a * eccentricity, r.a);
      TexWrite(",  проходящей правой ветвью через точку с координатой $x=");
      TexNum(x0);
      TexWrite("$, лежащую на расстоянии $r_1=");
      TexNum(far);
      TexWrite("$ до дальнего фокуса и на расстоянии ");
      TexWriteLn("$r_2=");
      TexNum(near);
      TexWrite("$ до ближнего фокуса.");
      break;
    }
    case 8: {
      // A point outside the asymptotes' angle moves out along x.
      const double slope2 = e * e - 1;
      // The added 1 outweighs a rounding down. For e = 1.5 and y0 = 20 the bound is 17.89, so x0
      // becomes 19 and a^2 = 361 - 320 = 41. The move comes before the point is printed, so text
      // and answer agree.
      if (x0 * x0 < y0 * y0 / slope2) x0 = static_cast<int>(Round(y0 / std::sqrt(slope2))) + 1;
      r.a = std::sqrt(x0 * x0 - y0 * y0 / slope2);
      r.b = SqrtDiffSquares(r.a * e, r.a);
      TexWrite(" с {\\it эксцентриситетом} ");
      TexNum(e);
      TexWrite(",  проходящей правой ветвью через точку ");
      WriteConicPoint(x0, y0);
      TexWriteLn(".");
      break;
    }
    case 9: {
      // With b^2 = p a the equation of the curve becomes a^2 + 2 s a - x0^2 = 0.
      const double s = y0 * y0 / (2 * p);
      r.a = Hypot(s, x0) - s;
      r.b = std::sqrt(p * r.a);
      TexWrite(" с фокальным параметром $p=");
      TexNum(p);
      TexWrite("$,  проходящей правой ветвью через точку ");
      WriteConicPoint(x0, y0);
      TexWriteLn(".");
      break;
    }
    case 10:
      r.a = d * e;
      r.b = SqrtDiffSquares(r.a * e, r.a);
      TexTextNum2Ln(" с {\\it  эксцентриситетом} ", " и директрисами $x=\\pm", "$.", e, d);
      break;
    case 11:
      // The asymptotes fix the eccentricity as sqrt(1 + k^2), and the directrix x = a/e then gives
      // a = d e.
      r.a = d * std::sqrt(1 + k * k);
      r.b = r.a * k;
      TexTextNum2Ln(" с асимптотами  $y=\\pm", "x$ и директрисами $x=\\pm", "$.", k, d);
      WriteNote("\\\\\\rule{0pt}{22pt}");
      break;
    case 12:
      // Since p = b^2/a and k = b/a, p equals b k.
      r.b = p / k;
      r.a = r.b / k;
      TexTextNum2Ln(" с асимптотами  $y=\\pm", "x$ и фокальным параметром $p=", "$.", k, p);
      break;
    case 13:
      // A steeper asymptote lowers y0/k, the least x the point may have. The new k is used for
      // both axes and for the printed equation.
      if (x0 < y0 / k) k += 0.5;
      r.a = SqrtDiffSquares(x0, y0 / k);
      r.b = r.a * k;
      TexTextNumLn(" с асимптотами  $y=\\pm", "x$ и точкой ", k);
      WriteConicPoint(x0, y0);
      TexWriteLn(" на правой ветви.");
      break;
    case 14: {
      // r2 = e x0 - a on the right branch. Where the rounded numbers put a
      // outside 0 < a <= x0 no hyperbola has such a point: r2 is taken for a0.
      const double ex = x0 * std::sqrt(1 + k * k);
      // The replacement brings a back to within rounding of a0, and the statement prints the new
      // r2.
      if (ex - r2 <= 0 || ex - r2 > x0) r2 = static_cast<int>(Round(ex - a0));
      r.a = ex - r2;
      r.b = r.a * k;
      TexTextNum3Ln(" с асимптотами  $y=\\pm", "x$ и точкой с координатой $x=",
                    "$, лежащей на расстоянии $r_2=", "$ от правого фокуса.", k, x0, r2);
      break;
    }
    case 15: {
      // r1 = e x0 + a, mended as in kind 14.
      const double ex = x0 * std::sqrt(1 + k * k);
      if (r1 - ex <= 0 || r1 - ex > x0) r1 = static_cast<int>(Round(ex + a0));
      r.a = r1 - ex;
      r.b = r.a * k;
      TexTextNum3Ln(" с {\\it асимптотами}  $y=\\pm", "x$ и точкой с координатой $x=",
                    "$, лежащей на расстоянии $r_1=", "$ от левого фокуса.", k, x0, r1);
      break;
    }
    case 16:
      // The least radius of curvature, b^2/a at a vertex, is the parameter.
      r.a = (Hypot(p, 2 * c) - p) / 2;
      r.b = SqrtDiffSquares(c, r.a);
      TexTextNum2Ln(" с фокусами  $(\\pm", ",0)$, минимальный радиус кривизны которой равен ", ".",
                    c, p);
      break;
    case 17:
      // The focus is a(e - 1) from the nearer vertex. With delta = 3 and e7 = 1.5 this gives a = 6
      // and c = 9.
      r.a = delta / (e7 - 1);
      r.b = SqrtDiffSquares(r.a * e7, r.a);
      TexTextNum2Ln(" с  эксцентриситетом ",
                    ", если расстояние от фокуса гиперболы до ближайшей вершины равно ", ".", e7,
                    delta);
      break;
    case 18:
      // The distance from focus to directrix is c - a/e = a(e - 1/e).
      r.a = delta / (e7 - 1 / e7);
      r.b = SqrtDiffSquares(r.a * e7, r.a);
      TexTextNum2Ln(" с  эксцентриситетом ",
                    ", если расстояние от фокуса гиперболы до ближайшей директрисы равно ", ".", e7,
                    delta);
      break;
    case 19:
      r.a = delta / (1 - 1 / e7);
      r.b = SqrtDiffSquares(r.a * e7, r.a);
      TexTextNum2Ln(" с  эксцентриситетом ",
                    ", если расстояние от вершины гиперболы до ближайшей директрисы равно ", ".",
                    e7, delta);
      break;
    case 20: {
      const int parameter = 2 * delta + p3;
      // With c = a + delta the parameter b^2/a equals 2 delta + delta^2/a, so the divisor is just
      // p3 and must be positive. For delta = 4, p3 = 2 the parameter is 10, a = 8, c = 12 and
      // b^2/a = 80/8 = 10.
      r.a = delta * delta / static_cast<double>(parameter - 2 * delta);
      r.b = SqrtDiffSquares(r.a + delta, r.a);
      TexTextNum2Ln(" с  фокальным параметром $p=",
                    "$, если расстояние от фокуса гиперболы до ближайшей вершины равно ", ".",
                    parameter, delta);
      break;
    }
    case 21: {
      const int parameter = delta + p4;
      // The distance from focus to directrix is b^2/c, so the parameter b^2/a divided by it is
      // c/a, the eccentricity. A positive p4 keeps it above 1.
      const double ratio = parameter / static_cast<double>(delta);
      r.a = parameter / (ratio * ratio - 1);
      r.b = std::sqrt(parameter * r.a);
      TexTextNum2Ln(" с  фокальным параметром $p=",
                    "$, если расстояние от фокуса гиперболы до ближайшей директрисы равно ", ".",
                    parameter, delta);
      break;
    }
    case 22: {
      const int m = p5 + 1, parameter = 2 * m + p4;
      // Eliminating e from a(1 - 1/e) = m and a(e^2 - 1) = parameter leaves a quadratic in a. Its
      // larger root exceeds m, as the directrix lies between centre and vertex. With m = 1 and
      // parameter 6, t = 5 and a = 16/8 = 2, while the other root is 0.75.
      const double t = std::sqrt(4.0 * parameter * m + m * m);
      r.a = m * (2 * parameter - m + t) / (2.0 * (parameter - 2 * m));
      r.b = std::sqrt(parameter * r.a);
      TexTextNum2Ln(" с  фокальным параметром $p=",
                    "$, если расстояние от вершины гиперболы до ближайшей директрисы равно ", ".",
                    parameter, m);
      break;
    }
    case 23: {
      const int slope = p3 + 1, m = p4;
      const double eccentricity = std::sqrt(slope * slope + 1.0);
      // The vertex is a(1 - 1/e) from the directrix, solved here for a.
      r.a = m * eccentricity / (eccentricity - 1);
      r.b = slope * r.a;
      TexTextNum2Ln(" с асимптотами  $y=\\pm",
                    "x$, если расстояние от вершины гиперболы до ближайшей директрисы равно ", ".",
                    slope, m);
      break;
    }
    case 24: {
      const int yq = p4 + 1, m = p5 + yq, xq = m + p2;
      // The ellipse's major semi-axis, through (xq, yq), is the hyperbola's c.
      const double focal = m * xq / std::sqrt(static_cast<double>(m * m - yq * yq));
      const double s = focal * focal + xq * xq + yq * yq;
      // Here a^2 solves z^2 - s z + focal^2 xq^2 = 0. The smaller root is the one below focal^2,
      // so that b is real.
      r.a = std::sqrt((s - std::sqrt(s * s - 4 * (focal * xq) * (focal * xq))) / 2);
      r.b = SqrtDiffSquares(focal, r.a);
      TexTextNum3Ln("Эллипс, имеющий малую полуось  ", ",  пересекается с гиперболой в точке (",
                    ",",
                    ") и проходит через ее фокус. Центры эллипса и гиперболы совпадают с началом "
                    "координат. Найти полуоси гиперболы.",
                    m, xq, yq);
      break;
    }
  }
  return r;
}

void AlgGeom19Head() {
  VariantBoxWidth = 200;
  OpenAnswerTable(3);
  TexWrite("\\centerline{Центр гиперболы совпадает с началом координат.} \\vskip3mm \\noindent");
  TexWriteLnAns("& $a$& $b$ \\\\\\hline ");
}

void AlgGeom19Variant() {
  TexWrite("\\parbox[t][30mm]{233pt}{");
  // The call writes the conditions as well as solving them, so it has to stand between the opening
  // of the box and its closing brace.
  const SemiAxes axes =
      HyperbolaStatement(VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5,
                         VariantParam6, VariantParam7);
  TexWrite("}");
  WriteSemiAxesRow(axes);
}
