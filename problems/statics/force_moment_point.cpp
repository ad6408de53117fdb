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

struct Mark {
  double a1, a2, refX, lx, ly;
};

// The angle's arc and reference line and the letter's place, by the quadrant
// the drawn arrow leaves the point into.
Mark MarkFor(int quadrant, bool steep) {
  const double alpha = steep ? std::atan(4.0 / 3.0) : 0.644;
  // Up and left the letter stands right of the arrow's end, the angle's
  // letter under the arrow.
  const Mark shallow[4] = {{0, 0.644, 15, 7, 11},
                           {2.5, 3.14, -15, -14, 15},
                           {3.14, 3.8, -15, -6, -14},
                           {-0.644, 0, 15, 22, -19}};
  // Up and right the steep arrow runs where the shallow one's letter stands:
  // its letter goes left of it; up and left it stands right of the head,
  // apart from the angle's letter.
  const Mark steepMarks[4] = {{0, alpha, 15, -8, 12},
                              {kPi - alpha, kPi, -15, -10, 19},
                              {kPi, kPi + alpha, -15, -6, -14},
                              {-alpha, 0, 15, 22, -19}};
  return (steep ? steepMarks : shallow)[quadrant - 1];
}

struct Box {
  double x0, y0, x1, y1;
};

bool Overlap(const Box& a, const Box& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

struct Placement {
  Mark mark;
  double labelX, labelY;
  int blocked;  // how many of the arrow, its angle and its letter meet something
};

// The arrow leaving the point (X, Y) toward (bx, by), its angle and its
// letter, and how many of them come within 2 of the axes, the axes' letters
// or the coordinates written by the ticks.
Placement PlaceMarks(double X, double Y, int bx, int by, bool steep) {
  const int quadrant = by > 0 ? (bx > 0 ? 1 : 2) : (bx < 0 ? 3 : 4);
  Placement p{MarkFor(quadrant, steep), 0, 0, 0};
  p.labelX = p.mark.lx;
  p.labelY = p.mark.ly;
  const double ex = steep ? 15 : 20, ey = steep ? 20 : 15;
  const double xNumberY = Y > 40 ? 32 : 43;
  const double yNumberX = X < 50 ? 53 : 35;
  const Box obstacles[] = {{-5, 39, 115, 41},
                           {49, 0, 51, 85},
                           {52, 78, 58, 84},
                           {116, 38, 122, 44},
                           {X - 3, xNumberY, X + 9, xNumberY + 5},
                           {yNumberX, Y - 3, yNumberX + 12, Y + 2}};
  const auto grown = [](Box b) { return Box{b.x0 - 2, b.y0 - 2, b.x1 + 2, b.y1 + 2}; };
  const auto meets = [&](const Box& b) {
    for (const Box& o : obstacles) {
      if (Overlap(grown(b), o)) return 1;
    }
    return 0;
  };
  const auto letter = [&](double lx, double ly) {
    return Box{X + lx, Y + ly, X + lx + 7, Y + ly + 6};
  };
  // The arrow and the angle's arc and reference line as points along them.
  const auto inkMeets = [&](double x0, double y0, double x1, double y1) {
    for (int i = 0; i <= 20; ++i) {
      const double px = x0 + (x1 - x0) * i / 20, py = y0 + (y1 - y0) * i / 20;
      if (meets(Box{px, py, px, py})) return 1;
    }
    return 0;
  };
  const double mid = (p.mark.a1 + p.mark.a2) / 2;
  p.blocked = inkMeets(X, Y, X + ex * bx, Y + ey * by) + inkMeets(X, Y, X + p.mark.refX, Y) +
              meets(Box{X + 16 * std::cos(mid) - 2, Y + 16 * std::sin(mid) - 2,
                        X + 16 * std::cos(mid) + 3, Y + 16 * std::sin(mid) + 3}) +
              meets(letter(p.labelX, p.labelY));
  // A letter that meets something moves beside the arrow's head, or across
  // the arrow from its middle, where that is clear of everything and of the
  // arrow itself.
  const Box angleLetter{X + 16 * std::cos(mid) - 2, Y + 16 * std::sin(mid) - 2,
                        X + 16 * std::cos(mid) + 3, Y + 16 * std::sin(mid) + 3};
  const auto onArrow = [&](const Box& b) {
    if (Overlap(grown(b), angleLetter)) return true;
    for (int i = 0; i <= 20; ++i) {
      const double t = i / 20.0, a = p.mark.a1 + (p.mark.a2 - p.mark.a1) * t;
      const Box dots[] = {
          {X + ex * bx * t, Y + ey * by * t, X + ex * bx * t, Y + ey * by * t},
          {X + 12 * std::cos(a), Y + 12 * std::sin(a), X + 12 * std::cos(a), Y + 12 * std::sin(a)},
          {X + p.mark.refX * t, Y, X + p.mark.refX * t, Y}};
      for (const Box& dot : dots) {
        if (Overlap(grown(b), dot)) return true;
      }
    }
    return false;
  };
  if (meets(letter(p.labelX, p.labelY)) != 0) {
    const double endX = ex * bx, endY = ey * by;
    const double nx = -ey * by / 25, ny = ex * bx / 25;  // a normal to the arrow
    const double candidates[][2] = {{endX + (bx > 0 ? 2 : -9), endY - 3},
                                    {endX - 3.5, endY + (by > 0 ? 2 : -8)},
                                    {endX / 2 + 8 * nx - 3.5, endY / 2 + 8 * ny - 3},
                                    {endX / 2 - 8 * nx - 3.5, endY / 2 - 8 * ny - 3}};
    for (const auto& c : candidates) {
      if (meets(letter(c[0], c[1])) == 0 && !onArrow(letter(c[0], c[1]))) {
        p.labelX = c[0];
        p.labelY = c[1];
        --p.blocked;
        break;
      }
    }
  }
  return p;
}

}  // namespace

void Statics23Head() {
  BeginSbox("osixy");
  DrawVector(1, 0, -5, 40, 120);
  DrawVector(0, 1, 50, 0, 85);
  PutLabel("$y$", 52, 78);
  // x a unit clear of the axis's tip: written at the tip, its ink came
  // within half a point of it.
  PutLabel("$x$", 116, 38);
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
  // The point to scale: its larger coordinate 27 from the axis, so that its
  // tick, the force's line and the origin show the printed moment's arm.
  const double scale = 27.0 / std::max(std::abs(x), std::abs(y));
  const double X = 50 + scale * x, Y = 40 + scale * y;
  // The arrow reaches 20 from the point along its longer projection; its tail
  // or its head stands at the point (the line of action is the same),
  // whichever keeps the arrow, its angle and its letter off the axes, their
  // letters and the coordinates.
  const double ex = steep ? 15 : 20, ey = steep ? 20 : 15;
  const Placement tail = PlaceMarks(X, Y, sx, sy, steep), head = PlaceMarks(X, Y, -sx, -sy, steep);
  const int bodySign = head.blocked < tail.blocked ? -1 : 1;
  const Placement& placed = bodySign > 0 ? tail : head;
  const int by = bodySign * sy;
  const double tailX = bodySign > 0 ? X : X - ex * sx, tailY = bodySign > 0 ? Y : Y - ey * sy;

  const double arrowFoot = std::min(Y, Y + ey * by);
  const double depth = std::max(7.0, 2 - arrowFoot);
  BeginPicture(120, 95 + depth, -20, -depth);
  PutBox("osixy", 0, 0);
  // The arrow keeps the slope of the data: (4, 3) for tg 3/4, (3, 4) for 4/3.
  DrawRedThickVector(steep ? 3 * sx : 4 * sx, steep ? 4 * sy : 3 * sy, tailX, tailY, ex);
  SetLineWidth(1);
  DrawLine(X, 39, X, 41);
  DrawLine(49, Y, 51, Y);
  DrawArcWithText(0, "$\\alpha$", 1, X, Y, placed.mark.a1, placed.mark.a2, 12);
  DrawLine(X, Y, X + placed.mark.refX, Y);
  PutLabel("$\\bar F$", X + placed.labelX, Y + placed.labelY);
  SetLineWidth(2);
  DrawLine(X, 39, X, 41);
  DrawLine(49, Y, 51, Y);
  // The coordinates on the far side of each axis from the point.
  PutNumber(X - 3, Y > 40 ? 32 : 43, x);
  if (X < 50) {
    PutNumber(53, Y - 3, y);
  } else {
    PutIntNumberRight(47, Y - 3, y);
  }
  EndPicture();
  TexTextNumLn("\\par $F=", steep ? "$, tg$\\alpha = 4/3 $" : "$, tg$\\alpha = 3/4 $", f);
  const int mfx = -y * fx, mfy = x * fy;
  TexTextNumAns(" ", " & ", FirstVariantNo + VariantIndex - 1);
  TexTextNumAns(" ", " & ", mfx);
  TexTextNumAns(" ", " & ", mfy);
  TexTextNumAns(" ", " ", mfx + mfy);
}
