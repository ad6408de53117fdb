// Ellipse from given conditions ("Алгебра, геометрия" tab, problem 18).
#include "problems/algebra/ellipse.h"

#include <cmath>

#include "problems/algebra/param_split.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

SemiAxes EllipseStatement(int kind, int p3, int p4, int p5, int p6) {
  // An ellipse of about A and B, c = C; the other numbers are rounded from them.
  const int bigA = p3 * (p4 + 8) + p6, bigB = bigA - p5, c = bigA - 2 * p3;
  const double d = static_cast<double>(NearestQuotient(bigA * bigA, c));
  const double p = static_cast<double>(NearestQuotient(bigB * bigB, bigA));
  const double e = static_cast<double>(NearestQuotient(10 * c, bigA)) / 10;
  int x0 = bigA - 3 * p4, y0 = bigB - 3 * p5;
  const int x1 = x0 - 1;
  int y1 = y0 + 1;

  TexWrite(" Найти полуоси эллипса");
  SemiAxes r;
  switch (kind) {
    case 1: {
      // A point on the segment between the foci lies on no ellipse with them.
      if (y0 == 0 && x0 <= c) y0 = 1;
      const double s = (x0 * x0 + y0 * y0 - c * c) / 2.0;
      r.b = std::sqrt(s + Hypot(s, c * y0));
      r.a = Hypot(c, r.b);
      TexTextNumLn(" с фокусами  $(\\pm", ",0)$, проходящего через точку ", c);
      WriteConicPoint(x0, y0);
      TexWrite(".");
      break;
    }
    case 2:
      r.a = c / e;
      r.b = SqrtDiffSquares(r.a, c);
      TexTextNum2Ln(" с фокусами  $(\\pm", ",0)$ и {\\it эксцентриситетом} ", ".", c, e);
      break;
    case 3:
      r.a = std::sqrt(c * d);
      r.b = SqrtDiffSquares(r.a, c);
      TexTextNum2Ln(" с фокусами  $(\\pm", ",0)$ и {\\it директрисами } $x=\\pm", "$.", c, d);
      break;
    case 4:
      r.a = p / 2 + Hypot(p / 2, c);
      r.b = SqrtDiffSquares(r.a, c);
      TexTextNum2Ln(" с фокусами  $(\\pm", ",0)$ и фокальным параметром $p=", "$.", c, p);
      break;
    case 5: {
      const int x = static_cast<int>(NearestQuotient(bigA, 2)), r2 = c - 1;
      r.a = r2 / 2.0 + std::sqrt(r2 * r2 / 4.0 + c * x);
      r.b = SqrtDiffSquares(r.a, c);
      TexTextNum3Ln(" с фокусами  $(\\pm",
                    ",0)$, проходящего через точку, лежащую на расстоянии $r_2=",
                    "$ до ближайшего фокуса и на расстоянии ", " от оси Oy. ", c, r2, x);
      break;
    }
    case 6: {
      const int x = static_cast<int>(NearestQuotient(bigA, 2)), r1 = 2 * c;
      r.a = r1 / 2.0 + std::sqrt(r1 * r1 / 4.0 - c * x);
      r.b = SqrtDiffSquares(r.a, c);
      TexTextNum2Ln(" с фокусами  $(\\pm", ",0)$, проходящего через точку $M(",
                    ",y)$, лежащую на расстоянии $r_1=", c, x);
      TexNum(r1);
      TexWrite("$ до дальнего фокуса.");
      break;
    }
    case 7: {
      const int r2 = 2 * c + p3, r1 = r2 + p4, x = 2 * p5;
      // r1 - r2 = 2 e x, r1 + r2 = 2a.
      const double eccentricity = (r1 - r2) / (2.0 * x);
      r.a = (r1 + r2) / 2.0;
      r.b = SqrtDiffSquares(r.a, r.a * eccentricity);
      TexTextNum2Ln(",  проходящего через точку с координатой $x=", "$, лежащую на расстоянии $r_1=",
                    "$ до дальнего фокуса и на расстоянии ", x, r1);
      TexWriteLn("$r_2=");
      TexNum(r2);
      TexWrite("$ до ближнего фокуса.");
      break;
    }
    case 8:
      r.a = std::sqrt(y0 * y0 / (1 - e * e) + x0 * x0);
      r.b = SqrtDiffSquares(r.a, r.a * e);
      TexTextNumLn(" с  {\\it эксцентриситетом} ", ",  проходящего через точку ", e);
      WriteConicPoint(x0, y0);
      TexWriteLn(".");
      break;
    case 9: {
      // A point within p of the centre would give b >= a, and p would not be
      // the focal parameter: such data take the point at x = A.
      if (x0 * x0 + y0 * y0 <= p * p) x0 = bigA;
      const double s = y0 * y0 / (2 * p);
      r.a = s + Hypot(s, x0);
      r.b = std::sqrt(p * r.a);
      TexTextNumLn(" с фокальным  параметром $p=", "$,  проходящего через точку ", p);
      WriteConicPoint(x0, y0);
      TexWriteLn(".");
      break;
    }
    case 10:
      r.a = d * e;
      r.b = SqrtDiffSquares(r.a, r.a * e);
      TexWrite(" с {\\it эксцентриситетом} ");
      TexNum(e);
      TexTextNumLn(" и директрисами $x=\\pm", "$.", d);
      break;
    case 11: {
      // Below the axis K moves away from it too: with y0 + 1 no ellipse
      // would pass through both points.
      if (y0 < 0) y1 = y0 - 1;
      const double num = static_cast<double>(x0 * x0 * y1 * y1 - x1 * x1 * y0 * y0);
      r.a = std::sqrt(num / (y1 * y1 - y0 * y0));
      r.b = std::sqrt(num / (x0 * x0 - x1 * x1));
      TexTextNum2Ln(",  проходящего через точку $M(", ",", ")$", x0, y0);
      TexTextNum2Ln(" и  точку $K(", ",", ")$.", x1, y1);
      break;
    }
    case 12:
      r.a = c * std::sqrt(2.0);
      r.b = c;
      TexTextNumLn(",  у которого эволюта касается его вершин, а расстояние между фокусами равно ",
                   ".", 2 * c);
      break;
    case 13: {
      // Radii of curvature a^2/b and b^2/a: their ratio is (a/b)^3.
      const int q = p3 <= 2 ? 2 : 3;
      r.b = std::sqrt(std::pow(x0 / static_cast<double>(q), 2) + y0 * y0);
      r.a = q * r.b;
      TexWrite(",  проходящего через точку ");
      WriteConicPoint(x0, y0);
      TexTextNumLn(", если отношение максимального радиуса кривизны эллипса к минимальному равно ",
                   ". ", q * q * q);
      break;
    }
    default: {
      // The largest radius of curvature a^2/b over b is (a/b)^2.
      const double ratio = p3 == 1 ? 1.5 : p3 == 2 ? 2 : 3;
      r.b = std::sqrt(std::pow(x0 / ratio, 2) + y0 * y0);
      r.a = ratio * r.b;
      TexWrite(",  проходящего через точку ");
      WriteConicPoint(x0, y0);
      TexTextNumLn(
          ", если отношение максимального радиуса кривизны эллипса к меньшей полуоси равно ", ". ",
          ratio * ratio);
      break;
    }
  }
  // A point or two and a ratio fix no ellipse until its centre and axes are
  // placed: the keys take the axes along Ox and Oy, a along Ox.
  if (kind == 7 || kind == 8 || kind == 9 || kind == 11 || kind == 13 || kind == 14) {
    TexWrite(" Центр эллипса совпадает с началом координат, а оси~--- с осями координат.");
  }
  return r;
}

void AlgGeom18Head() {
  VariantBoxWidth = 200;
  OpenAnswerTable(3);
  TexWrite(" \\noindent");
  TexWriteLnAns("& $a$& $b$ ");
  EndAnswerRow();
}

void AlgGeom18Variant() {
  TexWrite("\\parbox[t][30mm]{233pt}{");
  const SemiAxes axes =
      EllipseStatement(VariantParam1, VariantParam3, VariantParam4, VariantParam5, VariantParam6);
  TexWrite("}");
  WriteSemiAxesRow(axes);
}
