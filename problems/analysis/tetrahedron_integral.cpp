// Triple integral over a tetrahedron ("Анализ" tab, problem 32): an integer value.
#include "problems/analysis/tetrahedron_integral.h"

#include <cstdlib>
#include <string>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

const int TetraInterceptFactors[] = {0, -1, -2, 2, 1};
const int TetraCoefficientSigns[] = {0, -1, -1, 1, 1};

}  // namespace

TetrahedronIntegral TetrahedronIntegralOf(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  const int* const f = TetraInterceptFactors;
  const int* const g = TetraCoefficientSigns;
  TetrahedronIntegral t;
  t.a = 2 * f[p1];
  t.b = 3 * f[p2];
  t.c = 4 * f[p3];
  t.alpha = g[p2] * p3;
  t.beta = g[p1] * p5;
  t.gamma = g[p3] * p6;
  t.delta = g[p7];
  if (p4 == 1) t.delta = 0;
  if (p4 == 2) t.beta = 0;
  if (p4 >= 3) t.gamma = 0;
  // The volume is |abc|/6 = 4|F1 F2 F3| and f at the centroid is
  // (alpha a + beta b + gamma c)/4 + delta; the volume takes the magnitude
  // whatever octant the intercepts pick.
  t.value = (t.alpha * t.a + t.beta * t.b + t.gamma * t.c + 4 * t.delta) *
            std::abs(f[p1] * f[p2] * f[p3]);
  return t;
}

void Analysis32Head() {
  OpenAnswerTable(3);
  TexWriteAns("\\No & Int  ");
  VariantBoxWidth = 200;
  TexWrite(
      " Вычислить тройной интеграл по области $D$, ограниченной координатными плоскостями $x=0$, "
      "$y=0$, $z=0$ и заданной плоскостью.");
  EndRowCiteTextbookC(289);
}

void Analysis32Variant() {
  const TetrahedronIntegral t =
      TetrahedronIntegralOf(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                            VariantParam5, VariantParam6, VariantParam7);

  TexWrite(" \\ $\\displaystyle{\\int\\!\\!\\!\\!\\int\\!\\!\\!\\!\\int\\limits_D (");
  WriteLeadingTerm(t.alpha, "x");
  WriteTerm(t.beta, "y");
  WriteTerm(t.gamma, "z");
  WriteSignedNumLn(t.delta);
  TexWrite(")\\ dxdydz,}$\\vskip1mm $");
  TexTextNumLn(SpaceOrMinus(t.a) + "x/", "", std::abs(t.a));
  TexTextNumLn(PlusOrMinus(t.b) + "y/", "", std::abs(t.b));
  TexTextNumLn(PlusOrMinus(t.c) + "z/", "=1$", std::abs(t.c));

  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "&" + Str(t.value, 9));
}
