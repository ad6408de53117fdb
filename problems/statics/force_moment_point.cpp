// Moment of a plane force about the origin ("Статика" tab, problem 23).
#include "problems/statics/force_moment_point.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "figures/arcs.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Signs of the quadrants 1..4: (+, +), (-, +), (-, -), (+, -).
int QuadrantSignX(int q) { return q == 1 || q == 4 ? 1 : -1; }
int QuadrantSignY(int q) { return q <= 2 ? 1 : -1; }

}  // namespace

void Statics23Head() {
  BeginSbox("osixy");
  DrawVector(1, 0, -5, 40, 120);
  DrawVector(0, 1, 50, 0, 85);
  PutLabel("$y$", 52, 78);
  PutLabel("$x$", 115, 38);
  EndSboxPic();
  VariantBoxWidth = 153;
  OpenAnswerTable(7);
  TexWriteLnAns("\\ru\\No & $M_O(F_x)$ & $M_O(F_y)$ & $M_O(F)$  \\\\\\hline");
  TexWriteLn(
      "Найти моменты составляющих $F_x$, $F_y$ силы $F$ и самой силы относительно начала "
      "координат (в Н$\\cdot$м; сила дана в Н, координаты --- в м). Моменты против хода часовой "
      "стрелки положительны.\\\\ \\noindent");
}

void Statics23Variant() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3;
  const int x = QuadrantSignX(p2) * (VariantParam5 + 3);
  const int y = QuadrantSignY(p2) * (VariantParam6 + 3);
  const int f = 5 * VariantParam4;
  const int sx = QuadrantSignX(p3), sy = QuadrantSignY(p3);
  const bool steep = p1 == 2;  // tg alpha = 4/3
  const int fx = sx * f * (steep ? 3 : 4) / 5;
  const int fy = sy * f * (steep ? 4 : 3) / 5;
  const double X = 50 + (QuadrantSignX(p2) > 0 ? 39 : -35);
  const double Y = 40 + (QuadrantSignY(p2) > 0 ? 25 : -27);

  // A steep arrow down from the lower point reaches 26.7 below it: the
  // picture's depth holds it above the data line.
  const double arrowFoot = sy < 0 ? Y - 20.0 * (steep ? 4 : 3) / (steep ? 3 : 4) : Y;
  const double depth = std::max(7.0, 2 - arrowFoot);
  BeginPicture(120, 95 + depth, -20, -depth);
  PutBox("osixy", 0, 0);
  // The arrow keeps the slope of the data: (4, 3) for tg 3/4, (3, 4) for 4/3.
  DrawRedThickVector(steep ? 3 * sx : 4 * sx, steep ? 4 * sy : 3 * sy, X, Y, 20);
  SetLineWidth(1);
  DrawLine(X, 39, X, 41);
  DrawLine(49, Y, 51, Y);
  const double alpha = steep ? std::atan(4.0 / 3.0) : 0.644;
  struct Mark {
    double a1, a2, refX, lx, ly;
  };
  const Mark shallow[4] = {{0, 0.644, 15, 7, 11},
                           {2.5, 3.14, -15, -25, 16},
                           {3.14, 3.8, -15, -6, -14},
                           {-0.644, 0, 15, 22, -19}};
  // Up and right the steep arrow runs where the shallow one's letter stands:
  // its letter goes left of it.
  const Mark steepMarks[4] = {{0, alpha, 15, -8, 12},
                              {kPi - alpha, kPi, -15, -25, 16},
                              {kPi, kPi + alpha, -15, -6, -14},
                              {-alpha, 0, 15, 22, -19}};
  const Mark& m = (steep ? steepMarks : shallow)[p3 - 1];
  DrawArcWithText(0, "$\\alpha$", 1, X, Y, m.a1, m.a2, 12);
  DrawLine(X, Y, X + m.refX, Y);
  // From a point under the x axis the steep arrow up reaches the axis: its
  // letter high beside it would stand at the lower left of the point's x
  // under the axis and read with it (F̄ 7); it goes down by the arrow's foot.
  const bool underAxis = steep && p3 == 1 && QuadrantSignY(p2) < 0;
  PutLabel("$\\bar F$", X + m.lx, Y + (underAxis ? 4 : m.ly));
  SetLineWidth(2);
  DrawLine(X, 39, X, 41);
  DrawLine(49, Y, 51, Y);
  PutNumber(X - 3, 32, x);
  PutNumber(53, Y - 3, y);
  EndPicture();
  TexTextNumLn("\\par $F=", steep ? "$, tg$\\alpha = 4/3 $" : "$, tg$\\alpha = 3/4 $", f);
  const int mfx = -y * fx, mfy = x * fy;
  TexTextNumAns(" ", " & ", FirstVariantNo + VariantIndex - 1);
  TexTextNumAns(" ", " & ", mfx);
  TexTextNumAns(" ", " & ", mfy);
  TexTextNumAns(" ", " ", mfx + mfy);
}
