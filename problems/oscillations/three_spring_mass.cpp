// A load on a smooth plane held by three springs in one of six series and
// parallel arrangements ("Колебания" tab, problem 5).
#include "problems/oscillations/three_spring_mass.h"

#include <cmath>

#include "figures/blocks.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/springs.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

struct Springs {
  double c1, c2, c3, m, c0;
};

// The load on the floor (y = 0). "Pruzina" with its leads spans x - 5 ..
// x + 50, "Pruzi" x - 5 .. x + 38.
void DrawArrangement(int p1) {
  BeginPicture(120, 50, -3, -10);
  BlockCentered = 0;
  double blockX = 110, blockH = 24, wall = 0;
  switch (p1) {
    case 1:
      DrawSpringPruzina("$c_1$", 5, 12);
      DrawSpringPruzina("$c_2$", 60, 20);
      DrawSpringPruzina("$c_3$", 60, 4);
      DrawLine(55, 4, 55, 20);
      break;
    case 2:
      DrawSpringPruzina("$c_1$", 5, 19);
      DrawSpringPruzina("$c_2$", 60, 19);
      DrawSpringPruzina("$c_3$", 30, 4);
      DrawLine(0, 4, 25, 4);
      DrawLine(80, 4, 110, 4);
      break;
    case 3:
      DrawSpringPruzi("$c_1$", 5, 10);
      DrawSpringPruzi("$c_2$", 39, 10);
      DrawSpringPruzi("$c_3$", 73, 10);
      blockX = 111;
      blockH = 20;
      break;
    case 4:
      DrawSpringPruzina("$c_1$", 5, 3);
      DrawSpringPruzina("$c_2$", 5, 14);
      DrawSpringPruzina("$c_3$", 5, 25);
      blockX = 55;
      blockH = 30;
      break;
    case 5:
      DrawSpringPruzina("$c_1$", 5, 13);
      DrawSpringPruzina("$c_2$", 85, 4);
      DrawSpringPruzina("$c_3$", 85, 22);
      blockX = 55;
      blockH = 26;
      wall = 135;
      break;
    default:
      DrawSpringPruzi("$c_1$", 5, 10);
      DrawSpringPruzi("$c_2$", 73, 10);
      DrawSpringPruzi("$c_3$", 111, 10);
      blockX = 43;
      blockH = 20;
      wall = 149;
      break;
  }
  DrawBlock(10, blockX, 0, 0, 25, blockH);
  TexWriteLn();
  PutHatchUD(-1, 0, 0, wall > 0 ? wall : blockX + 25);
  PutHatchLR(-1, 0, 0, 32);
  if (wall > 0) PutHatchLR(1, wall, 0, 30);
  EndPicture();
}

// The level-1 pattern p6 of the series arrangement 3.
void SeriesPattern(int p6, Springs& s) {
  switch (p6) {
    case 1:
      s.c1 = s.c2;
      s.c3 = 2 * s.c2;
      break;
    case 2:
      s.c2 = s.c1;
      s.c3 = 2 * s.c1;
      break;
    case 3:
      s.c1 = 2 * s.c2;
      s.c3 = 6 * s.c2;
      break;
    default:
      s.c2 = 2 * s.c1;
      s.c3 = 6 * s.c1;
      break;
  }
}

// A spring set to "mass times k² less the rest" can come out below 1 N/m (or
// negative); the load is made heavier by whole kilograms until it is not.
double RaiseMassFor(double m, double rest, double k2) {
  while (Round(m) * k2 - rest < 1) m += 1;
  return m;
}

Springs SolveSprings(int p1, int level) {
  const double p7 = VariantParam7, p7sq = p7 * p7;
  Springs s{static_cast<double>(VariantParam2), static_cast<double>(VariantParam3),
            static_cast<double>(VariantParam4), static_cast<double>(VariantParam5), 0};
  if (s.c2 == s.c3) s.c2 = 5;
  if (s.c1 == s.c2) s.c1 = 6;
  if (p1 == 1 && s.c1 == 6) s.c1 = 1;
  const bool one = level == 1;
  switch (p1) {
    case 1:
      if (one) s.c3 = 10 - s.c1 - s.c2;
      s.c0 = s.c1 * (s.c2 + s.c3) / (s.c1 + s.c2 + s.c3);
      if (one) s.m = s.c0 / p7sq;
      break;
    case 2:
      if (one) s.c1 = 10 - s.c2;
      s.m = RaiseMassFor(s.m, 0.1 * s.c1 * s.c2, p7sq);
      s.c3 = Round(s.m) * p7sq - 0.1 * s.c1 * s.c2;
      s.c0 = one ? Round(s.m) * p7sq : s.c1 * s.c2 / (s.c1 + s.c2) + s.c3;
      break;
    case 3:
      if (one) SeriesPattern(VariantParam6, s);
      s.c0 = s.c1 * s.c2 * s.c3 / (s.c1 * s.c2 + s.c1 * s.c3 + s.c2 * s.c3);
      if (one) s.m = s.c0 / p7sq;
      break;
    case 4:
    case 5:
      if (one) {
        double* adjusted = VariantParam6 == 1 ? &s.c1 : VariantParam6 == 2 ? &s.c2 : &s.c3;
        const double rest = s.c1 + s.c2 + s.c3 - *adjusted;
        s.m = RaiseMassFor(s.m, rest, p7sq);
        *adjusted = s.m * p7sq - rest;
      }
      s.c0 = s.c1 + s.c2 + s.c3;
      break;
    default:
      if (one) s.c3 = 10 - s.c2;
      s.m = RaiseMassFor(s.m, 0.1 * s.c2 * s.c3, p7sq);
      s.c1 = Round(s.m) * p7sq - 0.1 * s.c2 * s.c3;
      s.c0 = one ? Round(s.m) * p7sq : s.c2 * s.c3 / (s.c2 + s.c3) + s.c1;
      break;
  }
  return s;
}

}  // namespace

void Oscillations05Head() {
  VariantBoxWidth = 175;
  OpenAnswerTable(8);
  TexWriteLn(
      " Груз массой $m$ расположен на гладкой горизонтальной плоскости и скреплен с тремя "
      "пружинами, жесткости которых заданы.  Определить частоту собственных колебаний груза. "
      "Массой пружин пренебречь. ");
  TexWriteLn(" В ответах дана приведенная жесткость пружин $c_0$ и частота $k$.\\par");
  TexWriteLnAns("\\No\\ru   &$ c_0$,\\  Н/м &$   k$,\\ $\\mbox{с}^{-1}$\\\\ \\hline");
}

void Oscillations05Variant() {
  const int p1 = VariantParam1;
  // At level 1 the series arrangements keep the frequency small.
  if (Level == 1 && (p1 == 1 || p1 == 3) && VariantParam7 > 3) VariantParam7 = 1;
  const Springs s = SolveSprings(p1, Level);
  DrawArrangement(p1);
  TexTextNum3Ln("\\vskip2mm\\small $c_1=", "$~Н/м, $c_2=", "$~Н/м, \\\\ $c_3=", "$~Н/м,", s.c1,
                s.c2, s.c3);
  TexTextNumLn(" $m=", "$~кг.\\vskip7pt", s.m);
  const double k = std::sqrt(s.c0 / s.m);
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + Str(s.c0, 7, 3) + "&" +
              Str(k, 7, 3));
}
