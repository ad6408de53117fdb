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

// Where arrangement p1 puts its springs and its load. "Pruzina" with its
// leads spans x - 5 .. x + 50, "Pruzi" (short) x - 5 .. x + 38.
struct Arrangement {
  bool shortSprings;
  double x[3], y[3];
  double blockX, blockH, wall;  // wall 0: no right wall
};

// No spring lies lower than 6: its coils reach 3 units off the axis and
// stay clear of the floor line.
constexpr Arrangement kArrangements[6] = {
    {false, {5, 60, 60}, {12, 21, 6}, 110, 24, 0},  {false, {5, 60, 30}, {19, 19, 6}, 110, 24, 0},
    {true, {5, 39, 73}, {10, 10, 10}, 111, 20, 0},  {false, {5, 5, 5}, {6, 16, 26}, 55, 30, 0},
    {false, {5, 85, 85}, {13, 6, 22}, 55, 26, 135}, {true, {5, 73, 111}, {10, 10, 10}, 43, 20, 149},
};

// The load on the floor (y = 0), the left wall and, for 5 and 6, a right one.
void DrawArrangement(int p1) {
  const Arrangement& a = kArrangements[p1 - 1];
  BeginPicture(120, 50, -3, -10);
  BlockCentered = 0;
  const char* const labels[3] = {"$c_1$", "$c_2$", "$c_3$"};
  // A label after its spring would stand between two springs of a chain:
  // it goes over the coils, except where the springs lie too close above
  // one another (arrangement 4, all side by side).
  const bool overCoils = p1 != 4;
  for (int i = 0; i < 3; ++i) {
    if (a.shortSprings) {
      DrawSpringPruzi(labels[i], a.x[i], a.y[i], overCoils);
    } else {
      DrawSpringPruzina(labels[i], a.x[i], a.y[i], overCoils);
    }
  }
  if (p1 == 1) DrawLine(55, 6, 55, 21);  // c2 and c3 side by side after c1
  if (p1 == 2) {
    // c3 reaches from the wall to the load beside the pair c1, c2.
    DrawLine(0, 6, 25, 6);
    DrawLine(80, 6, 110, 6);
  }
  DrawBlock(10, a.blockX, 0, 0, 25, a.blockH);
  TexWriteLn();
  PutHatchUD(-1, 0, 0, a.wall > 0 ? a.wall : a.blockX + 25);
  PutHatchLR(-1, 0, 0, 32);
  if (a.wall > 0) PutHatchLR(1, a.wall, 0, 30);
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
      "пружинами, жесткости которых заданы.  Определить частоту собственных колебаний груза (в \\mbox{с}$^{-1}$). "
      "Массой пружин пренебречь. ");
  TexWriteLn(" В ответах дана приведенная жесткость пружин $c_0$ и частота $k$.\\par");
  TexWriteLnAns("\\No\\ru   &$ c_0$,\\  Н/м &$   k$,\\ рад/с\\\\ \\hline");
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
