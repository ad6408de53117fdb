// Lagrange equations of two cylinders and a block: the block's acceleration
// ("Динамика" tab, problem 14 at level 1).
#include "problems/dynamics/two_cylinders_block.h"

#include <algorithm>
#include <string>

#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The drawing sizes of one variant's scheme (picture units).
struct Scheme {
  int r1 = 0, r2 = 0;  // radii of cylinders 1 and 2
  int k = 1, c = 1;    // kinematic ratios
  double L = 0;        // height of the block
  double Yb = 0;       // the block centre's ordinate before the fitting
  double e = 0;        // the picture's vertical offset
};

// Radii, ratios and points of the scheme; points 1, 2, 4 are set already.
Scheme SetupSchemeGeometry(int scheme, int p5, int s) {
  Scheme g;
  const bool low = p5 <= 2;
  double y2 = 0, y3 = 0;
  switch (scheme) {
    case 1: {
      static const int kRows[4][4] = {{16, 10, 2, 2}, {16, 10, 1, 1}, {26, 10, 2, 1}, {14, 20, 1, 2}};
      const int* row = kRows[p5 - 1];
      g.r1 = row[0], g.r2 = row[1], g.k = row[2], g.c = row[3];
      y2 = p5 == 1 ? g.r1 - g.r2 : p5 == 2 ? 0 : p5 == 3 ? -g.r2 : g.r1;
      y3 = p5 == 1 || p5 == 4 ? g.r1 : 0;
      g.L = y2 - g.r2 + g.r1;
      g.Yb = y2 - g.r2 - g.L / 2;
      PointX[5] = 71;
      break;
    }
    case 2: {
      static const int kRows[4][4] = {{10, 20, 2, 1}, {20, 20, 2, 2}, {20, 20, 1, 1}, {20, 10, 1, 2}};
      const int* row = kRows[p5 - 1];
      g.r1 = row[0], g.r2 = row[1], g.k = row[2], g.c = row[3];
      y2 = p5 == 1 ? g.r1 : p5 == 4 ? -g.r2 : 0;
      y3 = p5 <= 2 ? g.r1 : 0;
      g.L = 12;
      g.Yb = y2 - g.r2 - g.L / 2;
      break;
    }
    case 3:
      g.r1 = 20, g.r2 = low ? 20 : 10, g.k = low ? 2 : 1, g.c = s;
      y2 = low ? 0 : -g.r2;
      y3 = low ? g.r1 : 0;
      g.L = 12;
      g.Yb = -g.r1 - g.L / 2;
      break;
    case 4:
      g.r1 = low ? 12 : 10, g.r2 = low ? 20 : 30, g.k = low ? 2 : 1, g.c = s;
      y2 = low ? g.r1 - g.r2 : g.r1;
      y3 = g.r1;
      g.L = g.r2 - y2 - g.r1 - 3;
      g.Yb = -g.r1 - g.L / 2 - 3;
      break;
    case 5:
      g.r1 = 12, g.r2 = 14, g.k = low ? 2 : 1, g.c = s;
      y2 = -g.r1 - g.r2 - 3;
      y3 = low ? y2 + g.r2 : y2;
      g.L = 2 * g.r2 + 3;
      g.Yb = -g.r1 - g.L / 2 - 3;
      PointY[7] = -40;
      break;
    default:  // 6
      g.r1 = 12, g.r2 = low ? 14 : 16, g.k = low ? 1 : 2, g.c = s;
      g.L = 6;
      y2 = -g.L - g.r1 - g.r2;
      y3 = 0;
      g.Yb = -g.r1 - 32 - g.L;
      g.e = 8;
      break;
  }
  PointY[2] = y2;
  PointY[3] = y3;
  return g;
}

// The force: a horizontal arrow on the segment from x to x + dir·len at
// height y. In a mirrored figure the arrow turns round and its head stands
// at (x, y).
struct Force {
  int dir = 1;
  double x = 0, y = 0, len = 0;
};

Force SchemeForce(int scheme, const Scheme& g, int s, int f) {
  const double m = MirrorSignX;
  const double x1 = PointX[1], y1 = PointY[1], x2 = PointX[2], y2 = PointY[2];
  const double x5 = PointX[5], y5 = PointY[5];
  switch (scheme) {
    case 1:
      return s == 1 ? Force{1, x5 - 10 * (1 - m), y5, 20} : Force{-1, x1 - 1 + 17 * (1 - m), y1, 34};
    case 2:
      return {1, x2 + 1 - 15 * (1 - m), y2 + g.r2 * (s - 1), 30};
    case 3:
      return s == 1 ? Force{-1, 60 * (1 - m) - 25, y5, 20}
                    : Force{-1, 41 * (1 - m) - 1, y5 - g.Yb, 30};
    case 4:
    case 5:
      if (f == 1) {
        return scheme == 4 ? Force{-1, 60 * (1 - m) - 26, y5, 18} : Force{-1, x1 - 1, y1, 21};
      }
      // On cylinder 2: at its rim's top when the ratio c is 2 and at its
      // centre when c is 1, where the answer has it.
      return {1, x2 - (1 - m) * (g.r2 / 2.0 + 5), y2 + g.r2 * (g.c - 1), g.r2 + 10.0};
    default:  // 6
      return g.c == 1 ? Force{1, 5.6 * (1 - m) + 65, y1 - g.r1 - g.L / 2, 20}
                      : Force{1, x1 + 1, y1, 30};
  }
}

void DrawForce(const Force& f) {
  TexWrite("{\\thicklines\\Red{");
  DrawSignedVector(f.dir, 0, MirrorSignX, f.x, f.y, f.len);
  TexWriteLn("}}%");
}

// The label "$F$" above the middle of the arrow when that is clear, else by
// its end away from the cylinder it starts in; put after the whole drawing.
// The arrow may reach past the right of the picture's box, and its label
// with it, as far as the label's places round its end.
void LabelForce(const Force& f) {
  const double end = f.x + f.dir * f.len;
  FigureLabels labels;
  labels.ReachRight(std::max(f.x, end) + 10);
  labels.Put("\\scriptsize " + LabelColor + "{$F$}", end, f.y, -f.dir * f.len / 2 - 3, 2, 1, 3);
}

// Two legs of a stand in 0.5 pt from just under the point (x, y) down to the
// level bottom.
void DrawLegs(double x, double y, double bottom) {
  DrawLine(x - 1, y - 1, x - 8, bottom);
  DrawLine(x + 1, y - 1, x + 8, bottom);
}

// Label "3" of schemes 3, 5 and 6 stands by the block, under cylinder 1 (at
// the abscissa of cylinder 2 it would mark cylinder 2 or its stand).
void DrawScheme(int scheme, const Scheme& g) {
  const double m = MirrorSignX;
  const double x1 = PointX[1], y1 = PointY[1], x2 = PointX[2], y2 = PointY[2];
  const double x3 = PointX[3], y3 = PointY[3], y5 = PointY[5];
  const double shift = y5 - g.Yb;
  const double ground = -g.r1 + shift;
  const double L = g.L, r1 = g.r1, r2 = g.r2;
  auto block = [&](double x, double y, double len) { DrawBlock(5, x, y, 0, len, L - 1); };
  auto thread = [&] { DrawLine(x1, y3, x2, y3); };

  switch (scheme) {
    case 1:
      block(x2, y5, 40);
      PutHatchUD(-1, -r1 - 10 * m, ground - 0.5, 102);
      thread();
      PutLabel("3", x2 - 25, y5 + L / 2);
      break;
    case 2:
      block(x2 - 25 * m, y5, 80);
      PutHatchUD(-1, -r1 - 12, ground - 0.5 - L, 118);
      thread();
      PutLabel("3", x2 - 25 * m, y5 - 2);
      break;
    case 3:
      block(x2 - 50 * m, y5, 50);
      PutHatchUD(-1, -r1 - 12, ground - 0.5 - L, 108);
      SetLineWidth(5);
      DrawLegs(x2, y2, ground - L - 1);
      thread();
      SetLineWidth(1);
      PutLabel("3", x1 - m, y5 - 2);
      break;
    case 4:
      block(x2 - 50 * m, y5, 50);
      PutHatchUD(-1, -r1 - 20, y2 - r2 - 0.4, 112);
      SetLineWidth(5);
      // The bracket of cylinder 1, standing on the block.
      DrawLegs(x3, y3 - r1, y3 - 2 * r1 - 4);
      thread();
      SetLineWidth(1);
      PutLabel("3", x2 - 32 * m, y5 + L / 2 + 1);
      break;
    case 5:
      block(x1, y5 + 3, 50);
      PutHatchUD(-1, -2 * r1, y2 - r2 - 0.4, 112);
      DrawLine(x1 + 25 * m, y3, x2, y3);
      PutLabel("3", x1 - m, y5 + L / 2 - 7);
      break;
    default:  // 6
      block(x1 + 20 * m, y1 - r1 - L / 2, 90);
      PutHatchUD(-1, x1 - 29 * m - 6.8 * (1 - m), y1 - r1 - L - 1, 12);
      PutHatchLR(static_cast<int>(-m), x1 - 16 * m, y5, 30.5);
      PutHatchUD(-1, -17.5, y5, 82);
      if (g.k == 1) {
        SetLineWidth(5);
        DrawLegs(x2, y2, y5);
        SetLineWidth(1);
      }
      PutLabel("3", x1 - m, y1 - r1 - 2 * L);
      break;
  }
}

}  // namespace

AccelerationTerms ComputeAccelerationTerms(int scheme, int m1, int m2, int m3, int k, int c, int s,
                                           int f) {
  const int k2 = k * k, c2 = c * c;
  switch (scheme) {
    case 1:
      return {6 * k2 * m1 * (m2 + m3) - 12 * k * m1 * m2 + 9 * m1 * m2 + 6 * c2 * m2 * m3 +
                  2 * c2 * m2 * m2,
              6 * k2 * m1 * (2 - s) + m2 * (6 * c2 * (2 - s) + (4 * c * k - 6 * c) * (s - 1))};
    case 2:
      return {c2 * m1 * (m1 + 3 * m2 + 3 * m3) - 4 * c * k * m1 * m2 +
                  k2 * m2 * (m2 + 3 * m3 + 3 * m1),
              3 * c2 * m1 + 3 * k2 * m2 - 2 * s * (c * k * m1 + k2 * m2)};
    case 3:
      return {2 * k2 * m2 * (m1 + m3) - 4 * k * m1 * m2 + 3 * m1 * m2 + 6 * m1 * m3 + 2 * m1 * m1,
              2 * k * m2 * (s - 1 - k) + m1 * (4 * s - 10)};
    case 4:
      return {2 * k2 * m1 * (m1 + m3) + 6 * m2 * m3 + 9 * m1 * m2,
              f == 1 ? -(2 * k2 * m1 + 6 * m2) : 2 * c * k * m1};
    case 5:
      return {6 * k2 * m3 + 2 * k2 * m1 + 9 * m2, f == 1 ? -2 * k2 : 6 * c * k};
    default:  // 6
      return {3 * k2 * m2 * (k - 1) * (k - 1) + 12 * k2 * m3 + 4 * k2 * m1 + 6 * m2,
              k2 * (20 - 8 * c)};
  }
}

void Dynamics14HeadLv1() {
  VariantBoxWidth = 200;
  DefineHatchBox(20, -1, "osnvnie", -10, -0.5);
  VariantBoxWidth = 170;
  OpenAnswerTable(7);
  TexWriteLn(
      "Механическая  система из двух однородных цилиндров 1 и 2  и бруска 3 с идеальными "
      "стационарными связями имеет две степени свободы и движется под действием силы  $F$. "
      "Трением пренебречь.   Массы даны в килограммах, сила --- в ньютонах.   Найти ускорение  "
      "бруска, скользящего по гладкой поверхности (в м/с$^2$), считая его положительным в "
      "направлении от цилиндра 1 к цилиндру 2. \\vskip2mm ");
  TexWriteLnAns(R"(\ru   \No  & $a$ \\\hline)");
  CiteTextbookA(300);
}

void Dynamics14VariantLv1() {
  const int scheme = VariantParam1, s = VariantParam3, p5 = VariantParam5;
  const int f = VariantParam2 <= 2 ? 1 : 2;
  BinaryDigits d;
  ToBinaryDigits(VariantParam6, d);

  ClearPoints(7);
  PointX[2] = 50;
  PointX[4] = 50;
  const Scheme g = SetupSchemeGeometry(scheme, p5, s);
  BlockCentered = 1;
  PointY[5] = g.Yb;
  MirrorSignX = 1;
  if (VariantParam7 == 1) MirrorPointsX(7);
  FitPointsToPicture(7, 1);

  const Force force = SchemeForce(scheme, g, s, f);
  // The picture is 60 high unless the force's label stands higher (on the
  // top of the large cylinder 2 of scheme 4): then it reaches the label, so
  // the label keeps clear of the variant's title.
  const double bottom = g.e - 3;
  BeginPicture(120, std::max(60.0, force.y + 9 - bottom), -50, bottom);
  TexWrite("\\Blue{");
  DrawDoubleCircle(static_cast<byte>(2 * g.r1), 2, PointX[1], PointY[1]);
  DrawDoubleCircle(static_cast<byte>(2 * g.r2), 2, PointX[2], PointY[2]);
  TexWrite("}");
  DrawForce(force);
  DrawScheme(scheme, g);
  PutLabel("1", PointX[1] + 2, PointY[1] + 3);
  PutLabel("2", PointX[2] + 2, PointY[2] + 2);
  LabelForce(force);
  EndPicture();

  const int m1 = p5, m2 = 2 + d[1] + d[2];
  int m3 = 1 + d[3] + d[4];
  if (m1 == m2 && m2 == m3) ++m3;
  const AccelerationTerms t = ComputeAccelerationTerms(scheme, m1, m2, m3, g.k, g.c, s, f);
  // a = F·N/D holds before and after the reduction, so F := D, a := N.
  int pair[2] = {t.N, t.D};
  NormalizeIntVector(pair);
  const int F = pair[1], a = pair[0];

  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "&" + Str(a, 3));
  TexTextNum4Ln("\\vskip3mm\\small $F=", "$, $m_1=", "$, $m_2=", "$, $m_3=", "$. ", F, m1, m2, m3);
}
