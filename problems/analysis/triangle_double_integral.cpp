// Double integral over a triangle ("Анализ" tab, problem 26): value and side equations.
#include "problems/analysis/triangle_double_integral.h"

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Keeps a coefficient from vanishing: with p2 = 2 the difference p2 - 2 is 0 and the fallback is
// used.
int OrElse(int v, int instead) { return v == 0 ? instead : v; }

std::array<int, 3> Side(int x1, int y1, int x2, int y2) {
  // Coefficients of Ax + By + C = 0 through both points. For (1,0) and (3,2) they are -2, 2, 2
  // before normalization, and both points satisfy the equation.
  std::array<int, 3> v{y1 - y2, x2 - x1, x1 * y2 - y1 * x2};
  NormalizeIntVector(v);
  return v;
}

void WriteSideAns(const std::array<int, 3>& v) {
  // A coefficient of -1 is written as a bare minus, so the text reads -x.
  if (v[0] == -1) {
    TexWriteAns("-");
  } else {
    WriteCoefAns(v[0]);
  }
  // x and y are written whatever their coefficients. With p4 to p7 positive neither can be zero,
  // because the vertices then differ in both coordinates.
  TexWriteAns("x");
  WriteSignedCoefLnAns(v[1]);
  TexWriteAns("y");
  WriteSignedNumAns(v[2]);
}

}  // namespace

TriangleIntegral TriangleIntegralOf(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  TriangleIntegral t;
  t.form = p1;
  if (p1 == 1) {
    t.alpha = OrElse(p2 - 2, 2);
    t.gamma = OrElse(p3 - 2, 2);
  } else if (p1 == 2) {
    t.alpha = OrElse(p2 - 2, 3);
    t.beta = OrElse(p3 - 2, 3);
  } else {
    t.beta = OrElse(p2 - 2, -3);
    t.gamma = OrElse(p3 - 2, -3);
  }
  // The vertices are built in a chain, so the order matters: xc needs xa, xb needs xc, yb needs ya
  // and yc needs yb. It makes AB = (p4 + p5, p6) and AC = (p4, p6 + p7).
  t.ya = p2 + p3 - 5;
  t.xa = p4 - p6;
  t.xc = p4 + t.xa;
  t.xb = p5 + t.xc;
  t.yb = p6 + t.ya;
  t.yc = p7 + t.yb;
  // The cross product of AB and AC, equal to p4 p7 + p5 p6 + p5 p7. It is positive for positive
  // parameters, so no absolute value is taken.
  t.twiceArea = t.xa * t.yb - t.xa * t.yc - t.xc * t.yb - t.ya * t.xb + t.ya * t.xc + t.yc * t.xb;
  // Area times f at the centroid.
  const int s = t.alpha * (t.xa + t.xb + t.xc) + t.beta * (t.ya + t.yb + t.yc) + 3 * t.gamma;
  // The halved area and the centroid's division by 3 are both left out, so this is six times the
  // integral. With twiceArea = 4 and s = 11 it is 44, and the answer is 44/6 = 22/3.
  t.numerator = t.twiceArea * s;
  // The order AB, AC, BC matches the columns of the answer header.
  t.sides = {Side(t.xa, t.ya, t.xb, t.yb), Side(t.xa, t.ya, t.xc, t.yc),
             Side(t.xb, t.yb, t.xc, t.yc)};
  return t;
}

void Analysis26Head() {
  VariantBoxWidth = 199;
  TexWriteAns("\\tabcolsep=2pt");
  OpenAnswerTable(4);  // a spare column takes the student's name in a named set
  TexWriteLnAns("\\No & интеграл & прямая $AB$ & прямая $AC$ & прямая $BC$ \\\\ \\hline");
  TexWriteLn(" Вычислить интеграл по внутренней области треугольника $ABC$. ");
}

void Analysis26Variant() {
  const TriangleIntegral t =
      TriangleIntegralOf(VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5,
                         VariantParam6, VariantParam7);

  TexWrite("$$\\int\\!\\!\\int\\limits_D (");
  if (t.form == 1) {
    WriteFirstTerm(t.alpha, "x");
    WriteSignedNumLn(t.gamma);
  } else if (t.form == 2) {
    WriteFirstTerm(t.alpha, "x");
    WriteTerm(t.beta, "y");
  } else {
    WriteFirstTerm(t.beta, "y");
    WriteSignedNumLn(t.gamma);
  }
  TexWrite(" )dxdy$$");
  TexTextNum2Ln("$A(", ",", ")$, ", t.xa, t.ya);
  TexTextNum2Ln("$B(", ",", ")$, ", t.xb, t.yb);
  TexTextNum2Ln("$C(", ",", ")$. ", t.xc, t.yc);

  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 4) + "&");
  // The numerator is zero when the integrand vanishes at the centroid.
  if (t.numerator == 0)
    TexWriteAns("0");  // not "0/6"
  else
    WriteSlashFractionAns(t.numerator, 6);
  TexWriteAns("&$");
  WriteSideAns(t.sides[0]);
  TexWriteAns("=0$&$");
  WriteSideAns(t.sides[1]);
  TexWriteAns("=0$&$");
  WriteSideAns(t.sides[2]);
  TexWriteAns("=0$");
}
