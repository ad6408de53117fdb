// Double integral between a parabola and a line ("Анализ" tab, problem 22).
#include "problems/analysis/parabola_line_integral.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

ParabolaLineRegion ParabolaLineRegionOf(int p3, int p4, int p5, int p6) {
  ParabolaLineRegion r;
  r.a = p3;
  r.c = p4;
  r.b = 12 - r.a - 2 * r.c;
  r.m = p5 + 1;
  r.q = p6;
  // Line minus parabola is -(x - a)(x - b).
  r.bx = r.m - r.a - r.b;
  r.c0 = r.q + r.a * r.b;
  // The integral is ((a + b)/2 + c)(b - a)^3/6 signed; the region is the same
  // whichever abscissa is the larger, so its integral is the magnitude.
  const int width = std::abs(r.b - r.a);
  r.value = width * width * width;
  return r;
}

void Analysis22Head() {
  VariantBoxWidth = 200;  // two boxes a row fit the text width
  TexWrite("Вычислить двойной интеграл по области $D$, ограниченной заданными линиями.");
  EndRowCiteTextbookC(289);
  OpenAnswerTable(3);  // a spare column takes the student's name in a named set
  TexWriteLnAns("& интеграл & $x$ от & $x$ до \\\\\\hline ");
}

void Analysis22Variant() {
  const ParabolaLineRegion r =
      ParabolaLineRegionOf(VariantParam3, VariantParam4, VariantParam5, VariantParam6);
  // a = b: the line touches the parabola and bounds no region.
  if (r.a == r.b) DrawRejected = true;

  TexWrite(" \\ $\\displaystyle{\\int\\!\\!\\!\\!\\int\\limits_D ");
  TexTextNumLn("(x+", ")", r.c);
  TexWrite("\\ dxdy,}$ \\ \\ \\ $y=x^2");
  WriteTerm(r.bx, "x");
  WriteSignedNumLn(r.c0);
  TexWrite("$, \\ ");
  TexTextNum2Ln("$y=", "x+", ".$", r.m, r.q);

  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "&" + Str(r.value, 9) + "&" +
                std::to_string(std::min(r.a, r.b)) + "&" + std::to_string(std::max(r.a, r.b)));
  TexWrite("\\vskip2mm");
}
